#include "net/WebManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "net/AccountOperations.h"
#include "net/CardOperations.h"
#include "net/LoginOperations.h"
#include "net/PlayerStateWriter.h"
#include "net/SignInHost.h"
#include "net/UserOperations.h"
#include "tables/GameTableManager.h"

namespace {

constexpr float kResumeWaitSeconds = 1.0f;
constexpr double kResumeConnectTimeOutSeconds = 4.0;

}  // namespace

WebManager::WebManager()
    : mConnection(mPresenter,
                  [this](int32_t timeOut, ServerConnection::ServerInfoCompletion done) {
                      if (mServerInfoSource) {
                          mServerInfoSource(timeOut, std::move(done));
                      } else {
                          done(ResponseError::DONT_CONNECT);
                      }
                  }),
      mPipeline(mConnection, mPresenter,
                [] {
                    return GameTableManager::IsInstance() ? GameTableManager::Instance().WebRequestTimeOut()
                                                          : 0;
                }),
      mRequestIndicator(mPresenter, mPipeline),
      mRequests(mPipeline, mPresenter) {}

WebManager::~WebManager() {
    mConnection.Shutdown();
}

void WebManager::Awake() {
    mConnection.Start();
    RegisterLobbyHandlers();
}

void WebManager::Update() {
    mPipeline.Update();
    mConnection.Update();
}

void WebManager::OnApplicationPause(bool paused) {
    if (!paused) {
        mConnection.RequestWaitForConnect(kResumeWaitSeconds, nullptr, kResumeConnectTimeOutSeconds);
    }
}

void WebManager::OnDestroy() {
    mConnection.Shutdown();
}

void WebManager::Initialize() {
    mPipeline.Initialize();
}

void WebManager::SetDomain(DomainType domain, std::string hostURL) {
    mDomainType = domain;
    mConnection.SetDomain(std::move(hostURL));
}

void WebManager::SetServerInfoSource(ServerConnection::ServerInfoSource source) {
    mServerInfoSource = std::move(source);
}

void WebManager::SetInternetReachability(std::function<bool()> isReachable) {
    mConnection.SetInternetReachability(std::move(isReachable));
}

void WebManager::ChangeServerSocket(bool bGameServer, std::string gameServerIP, int32_t gameServerPort) {
    if (bGameServer) {
        mPipeline.ClearPVPWebRequestQuest();
    }
    mConnection.ChangeServerSocket(bGameServer, std::move(gameServerIP), gameServerPort);
}

void WebManager::InstallLobbyOperations(PlayerStateWriter& state, SignInHost& host) {
    if (mLogin) {
        engine::Debug::LogError("WebManager: the lobby operations are installed already");
        return;
    }
    mLogin = std::make_unique<LoginOperations>(mRequests, state, host);
    mAccount = std::make_unique<AccountOperations>(mRequests, host);
    mUser = std::make_unique<UserOperations>(mRequests, state, host);
    mCard = std::make_unique<CardOperations>(mRequests, state);
    RegisterLobbyHandlers();
}

void WebManager::RegisterLobbyHandlers() {
    SocketIO::SocketIOComponent* socket = mConnection.GetSocket();
    if (!socket || !mLogin) {
        return;  // the one still missing registers them when it arrives
    }
    mLogin->RegisterHandlers(*socket);
    mAccount->RegisterHandlers(*socket);
    mUser->RegisterHandlers(*socket);
    mCard->RegisterHandlers(*socket);
}

bool WebManager::IsLobbyInstalled(const char* operation) const {
    if (!mLogin) {
        engine::Debug::LogError(std::string("WebManager.") + operation +
                                ": the lobby operations are not installed");
        return false;
    }
    return true;
}

void WebManager::RequestLogin(const AuthUserInfo& userAuth, const std::optional<AuthUserInfo>& linkAuth,
                              int32_t requestCount, bool isRetry, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestLogin")) {
        mLogin->RequestLogin(userAuth, linkAuth, requestCount, isRetry, std::move(responseCallback));
    }
}

void WebManager::RequestLoginUserData(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestLoginUserData")) {
        mLogin->RequestLoginUserData(std::move(responseCallback));
    }
}

void WebManager::RequestAccountFind(ResponseCallback responseCallback,
                                    std::vector<AccountFindReqData>& findReqDatas) {
    if (IsLobbyInstalled("RequestAccountFind")) {
        mAccount->RequestAccountFind(std::move(responseCallback), findReqDatas);
    }
}

void WebManager::RequestAccountLink(const std::string& userId, LoginType linkType,
                                    ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestAccountLink")) {
        mAccount->RequestAccountLink(userId, linkType, std::move(responseCallback));
    }
}

void WebManager::RequestUserNameChange(const std::string& nickName, ResponseCallback callback) {
    if (IsLobbyInstalled("RequestUserNameChange")) {
        mUser->RequestUserNameChange(nickName, std::move(callback));
    }
}

void WebManager::RequestTutorialComplete(const std::vector<int32_t>& tutorials,
                                         ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestTutorialComplete")) {
        mUser->RequestTutorialComplete(tutorials, std::move(responseCallback));
    }
}

void WebManager::RequestReloadServerCSV(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestReloadServerCSV")) {
        mUser->RequestReloadServerCSV(std::move(responseCallback));
    }
}

void WebManager::RequestGetAllCardList(int64_t usn, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetAllCardList")) {
        mCard->RequestGetAllCardList(usn, std::move(responseCallback));
    }
}

void WebManager::AccountLogSend(bool succes) {
    if (IsLobbyInstalled("AccountLogSend")) {
        mLogin->AccountLogSend(succes);
    }
}

LoginType WebManager::GetLoginType() const {
    return mLogin ? mLogin->GetLoginType() : LoginType::ID;
}
