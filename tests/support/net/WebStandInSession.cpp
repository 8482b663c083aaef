/*
 * Starts the local web server and drives the network client against it up to a finished login. The
 * constructor brings up the system manager, then the server, and only then the client, because the
 * configuration needs the server's port. SignIn relies on this order and waits between its steps
 * through the caller's mStepUntil, which advances the frames.
 */
#include "tests/support/net/WebStandInSession.h"

#include <optional>
#include <string>

#include "net/WebManager.h"
#include "services/SystemManager.h"
#include "shell/GameAccountManager.h"
#include "shell/ServerClientWiring.h"
#include "shell/ShellPacketContext.h"
#include "shell/ShellSignInHost.h"

namespace engine::testing {
namespace {

// The stand-in's shop signing key.
constexpr const char* kShopSigningKey = "k9Xq2Lm7v";

}  // namespace

WebStandInSession::WebStandInSession(StepUntil stepUntil) : mStepUntil(std::move(stepUntil)) {
    SystemManager::Instance().Initialize();
    mServer = NodeServer::Start("web_server.js");
    if (!mServer) {
        return;
    }
    mConfiguration.mServerInfoURL = mServer->HttpUrl("/serverinfo/develop");
    mWeb = WebManager::Instance();
    // The first lambda hands out a pointer into this object, so the session must outlive the use
    // the component makes of it.
    mWeb->GetGameObject().AddComponent<ServerClientWiring>(
        [this] { return &mConfiguration; }, *mWeb, std::make_unique<ShellSignInHost>(),
        std::make_unique<ShellPacketContext>(kShopSigningKey));
    mAccount = GameAccountManager::Instance();
    mAccount->Initialize();
}

WebStandInSession::~WebStandInSession() = default;

bool WebStandInSession::SignIn() {
    if (!Started()) {
        return false;
    }
    // Empty means not answered yet, which a plain error code could not tell from a result.
    std::optional<ResponseError> info;
    mWeb->RequestServerInfo([&](ResponseError code) { info = code; }, false);
    if (!mStepUntil([&] { return info.has_value(); }) || *info != ResponseError::NONE) {
        return false;
    }
    mWeb->SetDomain(DomainType::Qa, "ws://127.0.0.1:" + std::to_string(mServer->Port("ws")));
    mWeb->ConnectToSocket(nullptr);
    if (!mStepUntil([&] { return mWeb->IsConnected(); })) {
        return false;
    }
    mAccount->SetInputIDandPassWord("tester01", "tester01-pass");
    std::optional<AuthErrorCode> login;
    mAccount->OnAccountLogin([&](AuthErrorCode code) { login = code; });
    return mStepUntil([&] { return login.has_value(); }) && *login == AuthErrorCode::SUCCESS;
}

void WebStandInSession::Close() {
    if (mWeb) {
        // A second call does nothing, since mWeb is null by then; Web() must not be used after
        // this.
        mWeb->GetConnection().Shutdown();
        mWeb = nullptr;
    }
}

}  // namespace engine::testing
