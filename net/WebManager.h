#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/MonoSingleton.h"
#include "net/AccountPacketBodies.h"
#include "net/AuthUserInfo.h"
#include "net/DomainType.h"
#include "net/LobbyReplyViewProxy.h"
#include "net/LobbyRequests.h"
#include "net/NetworkPresenterProxy.h"
#include "net/PipelineRequestIndicator.h"
#include "net/ServerConnection.h"
#include "net/UserCardDeckData.h"
#include "net/WebRequestPipeline.h"

class AccountOperations;
class CardOperations;
class LoginOperations;
class MailOperations;
class ProgressionOperations;
class PlayerStateWriter;
class SignInHost;
class UserOperations;

// The single network client: owns the socket, decides where it connects, keeps
// it up, and carries every request from its builder to the server and the reply
// back to its caller. The machinery lives in ServerConnection and
// WebRequestPipeline; the lobby operations in their own classes, reached from
// here.
class WebManager : public GameCore::Pattern::MonoSingleton<WebManager> {
public:
    static constexpr int32_t kDefaultPort = ServerConnection::kDefaultPort;
    using ResponseCallback = WebRequestEvent::ResponseCallBack;

    WebManager();
    ~WebManager() override;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Forgets the remembered request of the duplicate check.
    void Initialize();

    // The web server's address, taken from the server-information answer.
    void SetDomain(DomainType domain, std::string hostURL);
    const std::string& GetHost() const { return mConnection.GetHostURL(); }
    int32_t GetPort() const { return mConnection.GetHostPort(); }
    DomainType GetDomainType() const { return mDomainType; }
    bool HasPendingRequest() const { return IsExistReqQueue() || IsRequestConnected(); }

    // --- what the application shell supplies (none of them owned; each must
    // outlive its installation) ---
    void SetPresenter(NetworkPresenter* presenter) { mPresenter.SetTarget(presenter); }
    // What the lobby replies show; nothing while none is set.
    void SetReplyView(LobbyReplyView* view) { mReplyView.SetTarget(view); }
    void SetPacketContext(const PacketContext* context) { mPipeline.SetPacketContext(context); }
    // The server-information request of the configuration (address and host
    // written by it).
    void SetServerInfoSource(ServerConnection::ServerInfoSource source);
    void SetStoreOpener(std::function<void()> opener) { mPipeline.SetStoreOpener(std::move(opener)); }
    void SetInternetReachability(std::function<bool()> isReachable);
    // The player's state and the sign-in facts, which the lobby operations need;
    // registers their replies.
    void InstallLobbyOperations(PlayerStateWriter& state, SignInHost& host);

    // --- state ---
    bool IsConnected() const { return mConnection.IsConnected(); }
    bool IsClosedSocket() const { return mConnection.IsClosedSocket(); }
    bool IsConnectInternet() const { return mConnection.IsConnectInternet(); }
    bool IsConnectServer() const { return mConnection.IsConnectServer(); }
    bool IsExistReqQueue() const { return mPipeline.IsExistReqQueue(); }
    bool IsExistReqPVPQueue() const { return mPipeline.IsExistReqPVPQueue(); }
    bool IsRequestConnected() const { return mPipeline.IsRequestConnected(); }
    template <class T>
    T* GetEvent() {
        return mConnection.GetEvent<T>();
    }

    // --- connection ---
    void ConnectToSocket(std::function<void()> callback) { mConnection.ConnectToSocket(std::move(callback)); }
    void RequestConnect(double timeout, bool indicator, ServerConnection::ConnectCallback callback) {
        mConnection.RequestConnect(timeout, indicator, std::move(callback));
    }
    void RequestWaitForConnect(float waitTime, ServerConnection::ConnectCallback callback, double timeOut) {
        mConnection.RequestWaitForConnect(waitTime, std::move(callback), timeOut);
    }
    void RequestServerInfo(ServerConnection::ServerInfoCompletion response, bool caching) {
        mConnection.RequestServerInfo(std::move(response), caching);
    }
    void SetHostURL(const std::string& url, int32_t port, bool isOverride) {
        mConnection.SetHostURL(url, port, isOverride);
    }
    std::string GetSocketConnectURL() const { return mConnection.GetSocketConnectURL(); }
    bool CloseToSocketID(const std::string& socketID) { return mConnection.CloseToSocketID(socketID); }
    // To the match's game server, emptying the game queue first, or back to the web server.
    void ChangeServerSocket(bool bGameServer, std::string gameServerIP = {}, int32_t gameServerPort = 0);
    ServerConnection& GetConnection() { return mConnection; }

    // --- requests ---
    template <class T>
    void SendPacket(std::string url, T body, ResponseCallback responseCallBack,
                    WebRequestEvent::ReplyHandler callback, int32_t networkErrorMaxCount,
                    bool isCheckUserKey) {
        mPipeline.SendPacket<T>(std::move(url), std::move(body), std::move(responseCallBack),
                                std::move(callback), networkErrorMaxCount, isCheckUserKey);
    }
    void ConnectServer(WebRequestEvent request) { mPipeline.ConnectServer(std::move(request)); }
    void ShowErrorPopup(int32_t code) { mPipeline.ShowErrorPopup(code); }
    WebRequestPipeline& GetPipeline() { return mPipeline; }
    // The busy indicator for the plain web requests.
    WebRequestIndicator& GetRequestIndicator() { return mRequestIndicator; }

    // --- account, session, system, card, progression and mail operations ---
    void RequestLogin(const AuthUserInfo& userAuth, const std::optional<AuthUserInfo>& linkAuth,
                      int32_t requestCount, bool isRetry, ResponseCallback responseCallback);
    void RequestLoginUserData(ResponseCallback responseCallback);
    void RequestAccountFind(ResponseCallback responseCallback, std::vector<AccountFindReqData>& findReqDatas);
    void RequestAccountLink(const std::string& userId, LoginType linkType, ResponseCallback responseCallback);
    void RequestUserNameChange(const std::string& nickName, ResponseCallback callback);
    void RequestTutorialComplete(const std::vector<int32_t>& tutorials, ResponseCallback responseCallback);
    void RequestReloadServerCSV(ResponseCallback responseCallback);
    void RequestGetAllCardList(int64_t usn, ResponseCallback responseCallback);
    void RequestGetWalletData(ResponseCallback responseCallback);
    void RequestCardLock(int64_t nCardSN, bool bLock, ResponseCallback responseCallback);
    void RequestCardPackBuy(int64_t nShopID, ResponseCallback responseCallback);
    void RequestCardDeckSlotOpen(int64_t openSlot, ResponseCallback responseCallback);
    void RequestCardDeckSlotSave(const UserCardDeckData& openCardDeckData, ResponseCallback responseCallback);
    void RequestCardDeckChangeName(int32_t deckSlot, const std::string& deckName,
                                   ResponseCallback responseCallback);
    void RequestCardUpgrade(int64_t upgradCardSN, const std::vector<int64_t>& resourceCardSNList,
                            ResponseCallback responseCallback);
    void RequestCardUpgradComplete(int32_t completeSlot, ResponseCallback responseCallback);
    void RequestCollectionReward(int32_t collectionIndex, ResponseCallback responseCallback);
    void RequestGetAllDailyQuest(ResponseCallback responseCallback);
    void RequestDailyQuestReward(int32_t nQuestIndex, ResponseCallback responseCallback);
    void RequestGetAllAchievementQuest(ResponseCallback responseCallback);
    void RequestAchievementQuestReward(int32_t nQuestGroupKey, ResponseCallback responseCallback);
    void RequestGetAllProfile(ResponseCallback responseCallback);
    void RequestIndicateBadgeNotice(bool bAll, ResponseCallback responseCallback);
    void RequestGetDailyInitData(ResponseCallback responseCallback);
    void RequestGetArenaSeasonInitData(ResponseCallback responseCallback);
    void RequestGetAllPotData(ResponseCallback responseCallback);
    void RequestGetPotRewardHistoryDetailData(int32_t nDate, ResponseCallback responseCallback);
    void RequestGetRankTab(ResponseCallback responseCallback);
    void RequestGetSelectRankPage(bool bCurrentSeason, int32_t nSelectPage,
                                  ResponseCallback responseCallback);
    void RequestGetArenaBattleLog(int64_t userSN, ResponseCallback responseCallback);
    void RequestGetUserDeckBattleLog(int64_t battlelogSN, int64_t usn, const std::string& userName,
                                     int16_t tierPoint, ResponseCallback responseCallback);
    void RequestMailList(ResponseCallback responseCallback);
    void RequestMailOpen(int64_t mailID, ResponseCallback responseCallback);
    void RequestMailSend(int64_t receiverID, const std::string& message, ResponseCallback responseCallback);
    void RequestException(const std::string& message, std::function<void()> callback) {
        mRequests.RequestException(message, std::move(callback));
    }
    void RequestException(int32_t errorCode, std::function<void()> callback) {
        mRequests.RequestException(errorCode, std::move(callback));
    }
    void AccountLogSend(bool succes);
    LoginType GetLoginType() const;

    // The operations themselves; none before InstallLobbyOperations.
    LoginOperations* GetLoginOperations() { return mLogin.get(); }
    AccountOperations* GetAccountOperations() { return mAccount.get(); }
    UserOperations* GetUserOperations() { return mUser.get(); }
    CardOperations* GetCardOperations() { return mCard.get(); }
    ProgressionOperations* GetProgressionOperations() { return mProgression.get(); }
    MailOperations* GetMailOperations() { return mMail.get(); }

private:
    void RegisterLobbyHandlers();
    bool IsLobbyInstalled(const char* operation) const;

    DomainType mDomainType = DomainType::Dev;
    ServerConnection::ServerInfoSource mServerInfoSource;
    NetworkPresenterProxy mPresenter;
    ServerConnection mConnection;
    WebRequestPipeline mPipeline;
    PipelineRequestIndicator mRequestIndicator;
    LobbyRequests mRequests;
    LobbyReplyViewProxy mReplyView;
    std::unique_ptr<LoginOperations> mLogin;
    std::unique_ptr<AccountOperations> mAccount;
    std::unique_ptr<UserOperations> mUser;
    std::unique_ptr<CardOperations> mCard;
    std::unique_ptr<ProgressionOperations> mProgression;
    std::unique_ptr<MailOperations> mMail;
};
