/*
 * Connects the network client to the game: Awake hands WebManager raw pointers to this object's
 * members and callbacks that capture it, and Detach takes them back before the object goes.
 * WireServerClient creates the component on the client's own object. A server information request
 * enters through RequestServerInfoURL, is sent by mServerInfo and comes back through the
 * ServerInfoRequest::Host overrides, which store the values or show a dialog. The configuration is
 * asked for anew at each use instead of being kept, because it may be gone by then.
 */
#include "shell/ServerClientWiring.h"

#include <chrono>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Text.h"
#include "net/ResponseError.h"
#include "net/WebManager.h"
#include "services/QuestManager.h"
#include "services/TimeManager.h"
#include "shell/GameAccountManager.h"
#include "shell/GameSceneManager.h"
#include "shell/ShellPacketContext.h"
#include "shell/ShellSignInHost.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

namespace {

constexpr int32_t kServerClosedTextId = 100001112;
constexpr int32_t kMaintenanceTextId = 100000111;
constexpr int32_t kMinWebRequestTimeOut = 1;
constexpr int32_t kMaxWebRequestTimeOut = 60;

int32_t ConfiguredWebRequestTimeOut() {
    return GameTableManager::IsInstance() ? GameTableManager::Instance().WebRequestTimeOut() : 0;
}

// The server's time-out within reason; else 0, which leaves the configured one or the default in force.
// A server that named years would let no request ever time out.
int32_t AcceptedWebRequestTimeOut(int32_t seconds) {
    // Both ends are accepted: 1 and 60 pass through unchanged, 61 and -5 are logged and become 0,
    // and 0 itself is returned without a warning.
    if (seconds >= kMinWebRequestTimeOut && seconds <= kMaxWebRequestTimeOut) {
        return seconds;
    }
    if (seconds != 0) {
        engine::Debug::LogWarning("server information: request time-out " + std::to_string(seconds) +
                                  " s is out of range, the default applies");
    }
    return 0;
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here. mHttp
// must stay declared before mWebRequests, and mWebRequests before mServerInfo and mPictures, since
// each is handed to the constructors of the later ones.
ServerClientWiring::ServerClientWiring(ConfigurationSource configuration, WebManager& web,
                                       std::unique_ptr<SignInHost> signInHost,
                                       std::unique_ptr<PacketContext> packetContext)
    : mConfiguration(std::move(configuration)),
      mWeb(web),
      mReplyView([]() -> PlayerStateHost* { return &UserManager::Instance().GetHost(); }),
      mSignInHost(std::move(signInHost)),
      mPacketContext(std::move(packetContext)),
      mWebRequests(mHttp, &ConfiguredWebRequestTimeOut, &web.GetRequestIndicator()),
      mServerInfo(mWebRequests, *this),
      mPictures(
          mWebRequests, ImageCache::InDataFolder(engine::Application::GetPersistentDataPath()),
          [this] { return mWeb && mWeb->IsConnectInternet(); },
          [this] {
              const GameConfiguration* configuration = mConfiguration();
              return configuration ? configuration->GetResourcePatchUrl("img") : std::string();
          }) {}

ServerClientWiring::~ServerClientWiring() = default;

void ServerClientWiring::Awake() {
    WebManager* web = mWeb.Get();
    if (!web) {
        return;
    }
    web->SetPresenter(&mPresenter);
    web->SetReplyView(&mReplyView);
    web->SetPacketContext(mPacketContext.get());
    web->SetBattleDriver(&mBattleDriver);
    web->SetGamePlayState(&mGamePlayState);
    web->SetQuestCounters(&mQuestCounters);
    QuestManager::Instance().SetPlayerState(&mQuestPlayerState);
    // Signed out, the server clock reads 0: nothing may be timed on a session that is gone.
    TimeManager::Instance()->SetLogoutCheck(&GameAccountManager::IsLogout);
    web->SetTextureRequest(&mPictures);
    // The source receives the time-out first and the completion second, while RequestServerInfoURL
    // takes them the other way round. A missing configuration gives an empty address, which is
    // answered with DONT_CONNECT.
    web->SetServerInfoSource([this](int32_t timeOut, ServerConnection::ServerInfoCompletion done) {
        const GameConfiguration* configuration = mConfiguration();
        RequestServerInfoURL(configuration ? configuration->ServerInfoURL() : std::string(), std::move(done),
                             timeOut);
    });
    web->SetStoreOpener([this] {
        if (const GameConfiguration* configuration = mConfiguration()) {
            mPresenter.OpenURL(configuration->mGoogleStoreURL);
        }
    });
    if (mSignInHost) {
        web->InstallLobbyOperations(UserManager::Instance(), *mSignInHost);
    }
}

void ServerClientWiring::Update() {
    mHttp.Poll();
}

void ServerClientWiring::OnDestroy() {
    Detach();
}

void ServerClientWiring::Detach() {
    mHttp.CancelAll();
    // The quest service must not read a state that goes with this object.
    QuestManager::Instance().SetPlayerState(nullptr);
    // The network client may be gone already; the steps above do not depend on it and so come
    // before this check.
    WebManager* web = mWeb.Get();
    if (!web) {
        return;
    }
    web->SetPresenter(nullptr);
    web->SetReplyView(nullptr);
    web->SetPacketContext(nullptr);
    web->SetBattleDriver(nullptr);
    web->SetGamePlayState(nullptr);
    web->SetQuestCounters(nullptr);
    web->SetTextureRequest(nullptr);
    web->SetServerInfoSource({});
    web->SetStoreOpener({});
}

void ServerClientWiring::RequestServerInfoURL(const std::string& url,
                                              ServerConnection::ServerInfoCompletion callBack,
                                              int32_t timeOut) {
    const WebManager* web = mWeb.Get();
    // A request that cannot be sent still gets its answer: with no client, no internet or an empty
    // address, callBack runs with DONT_CONNECT before this method returns.
    if (!web || !web->IsConnectInternet() || url.empty()) {
        if (callBack) {
            callBack(ResponseError::DONT_CONNECT);
        }
        return;
    }
    mServerInfo.SendServerInfoRequest(url, timeOut, std::move(callBack));
}

int64_t ServerClientWiring::GetDeviceUnixSeconds() const {
    const auto now = engine::Application::GetClock().UtcNow();
    // The cast to whole seconds drops the fraction, so 10.9 s after the epoch reads as 10.
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

int64_t ServerClientWiring::GetLocalUtcOffsetSeconds() const {
    return engine::Application::GetClock().LocalUtcOffset().count();
}

void ServerClientWiring::ShowServerClosed() {
    mPresenter.SystemMessageOpen(NetworkDialogButtons::EdgeAndButtonOne,
                                 GameTableManager::GetText(kServerClosedTextId), [] {
                                     // The root is told before Quit is called; with no root the
                                     // application quits all the same.
                                     if (GameSceneManager* root = GameSceneManager::FindRoot()) {
                                         root->SetUserQuit();
                                     }
                                     engine::Application::Quit();
                                 });
}

void ServerClientWiring::ShowMaintenance(const ServerInfoRequest::MaintenanceWindow& window,
                                         std::function<void()> onButton) {
    const std::string text = GameCore::Utils::Text::Format(
        GameTableManager::GetText(kMaintenanceTextId), window.beginMonth, window.beginDay, window.beginTime,
        window.endMonth, window.endDay, window.endTime);
    mPresenter.SystemMessageOpen(NetworkDialogButtons::EdgeAndButtonOne, text, std::move(onButton));
}

bool ServerClientWiring::ApplyServerInfo(const DomainInfo& info) {
    GameConfiguration* configuration = mConfiguration();
    if (!configuration) {
        return false;
    }
    // The time-out is stored before the version check, so it holds even when that check fails. A
    // server value of 90 is out of range and is stored as 0 in both places, replacing whatever an
    // earlier reply had set.
    const int32_t timeOut = AcceptedWebRequestTimeOut(info.timeout);
    configuration->mWebRequestTimeOut = timeOut;
    GameTableManager::Instance().SetConfigurationWebRequestTimeOut(timeOut);
    // A failed check shows the VERSION_WRONG popup, while the missing configuration above returns
    // false without one.
    if (!configuration->SetDomainAndVesionCheck(info)) {
        if (WebManager* web = mWeb.Get()) {
            web->ShowErrorPopup(static_cast<int32_t>(ResponseError::VERSION_WRONG));
        }
        return false;
    }
    return true;
}

void WireServerClient(GameSceneManager& root) {
    const engine::Ref<GameSceneManager> placed(root);
    // The lambda holds an engine::Ref and not the root itself, so once the root is destroyed it
    // returns null instead of a dangling pointer.
    auto configuration = [placed]() -> GameConfiguration* {
        GameSceneManager* manager = placed.Get();
        return manager ? &manager->Configuration() : nullptr;
    };
    WebManager* web = WebManager::Instance();
    if (!web) {
        engine::Debug::LogError("WireServerClient: the network client is missing");
        return;
    }
    // The component takes ownership of both objects through their unique_ptrs. As a sign-in host
    // is passed, Awake will install the lobby operations.
    web->GetGameObject().AddComponent<ServerClientWiring>(
        std::move(configuration), *web, std::make_unique<ShellSignInHost>(),
        std::make_unique<ShellPacketContext>(root.Configuration().GetShopSigningKey()));
}
