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
#include "net/GSEncryptionLoginPacket.h"
#include "net/GamePlayActionData.h"
#include "net/GameResultType.h"
#include "net/GameSeams.h"
#include "net/GameServerSession.h"
#include "net/LobbyReplyViewProxy.h"
#include "net/LobbyRequests.h"
#include "net/NetworkPresenterProxy.h"
#include "net/PipelineRequestIndicator.h"
#include "net/ServerConnection.h"
#include "net/TextureRequest.h"
#include "net/UserCardDeckData.h"
#include "net/WebRequestPipeline.h"

class AccountOperations;
class ActionSyncWaits;
class GameNoticeRouter;
class GameServerOperations;
class CardOperations;
class LoginOperations;
class MailOperations;
class MatchOperations;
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
    // The player's state and the sign-in facts, which the lobby and match operations need;
    // registers their replies.
    void InstallLobbyOperations(PlayerStateWriter& state, SignInHost& host);
    // What a match reaches outside the network client; each silent until installed (none restores silence).
    void SetBattleDriver(NetworkBattleDriver* driver) { mGameSeams.driver.SetTarget(driver); }
    void SetGameView(GameNetworkView* view) { mGameSeams.view.SetTarget(view); }
    void SetGamePlayState(GamePlayState* play) { mGameSeams.play.SetTarget(play); }
    void SetQuestCounters(QuestCounterSource* quests) { mGameSeams.quests.SetTarget(quests); }
    // Where banner and notice pictures come from; none answers every picture with none.
    void SetTextureRequest(TextureRequest* pictures) { mPictures = pictures; }
    void RequestTextureURL(std::string_view fileName, TextureRequest::Callback callBack);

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
    void ChangeServerSocket(bool bGameServer, std::string gameServerIP, int32_t gameServerPort);
    // The same, to the game server of the last matching notice.
    void ChangeServerSocket(bool bGameServer);
    // The socket is on the game server.
    bool mIsPVPSocketState() const { return mConnection.IsGameMode(); }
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

    // --- matching and the battle's web requests ---
    // password: the room password typed for a friend stage, else "".
    void RequestMatching(int32_t selectStageIndex, uint16_t selectDeckid, const std::string& password,
                         ResponseCallback responseCallback);
    void RequesSoloMatching(int32_t nStageIndex, uint16_t selectDeckid, ResponseCallback responseCallback);
    void RequestMatchingCancel(bool bAuto, ResponseCallback responseCallback);
    // A network match a crash interrupted, reported at start-up with the remembered room.
    void RequestCrashErrorGameResult(int32_t nRoomid, ResponseCallback callback);
    void RequestReplayGameData(int64_t logSN, int64_t usn, ResponseCallback responseCallback);

    // --- the game server of a match ---
    void RequestGameServerLogin(ResponseCallback responseCallback);
    void RequestGameIamReady(ResponseCallback responseCallback);
    void RequestMulliganSelect(int32_t nRoomid, const std::vector<int64_t>& selectRemoveMulliganList,
                               ResponseCallback responseCallback);
    // Online it leaves once every earlier action is complete on all peers; offline it is executed at once.
    void RequestGamePlayAction(const GamePlayActionData& actionData, ResponseCallback responseCallback);
    void RequestGamePlayActionComplete(const GamePlayActionData& actionData,
                                       ResponseCallback responseCallback);
    void RequestGameDataSyncReConfirm(ResponseCallback responseCallback);
    void RequestGamePlayActionSync(ResponseCallback responseCallback);
    void RequestGamePlayActionNoticeLog(int32_t logStatus, ResponseCallback responseCallback);
    void RequestGameRoomStatus(int32_t nRoomID, ResponseCallback responseCallback);
    void RequestGamePing(ResponseCallback responseCallback);
    void RequesGameEscape(bool bCheckHack, ResponseCallback responseCallback);
    // Online to the game server with the battle's quest counters, else to the web server.
    void RequestGameResult(GameResultType resultType, ResponseCallback responseCallback);
    // The game server's login answer; null until the first one.
    const GSEncryptionLoginPacket* GetGSLogin() const;
    const GameServerSession& GetGameServerSession() const { return mGameSession; }

    // The operations themselves; none before InstallLobbyOperations.
    LoginOperations* GetLoginOperations() { return mLogin.get(); }
    AccountOperations* GetAccountOperations() { return mAccount.get(); }
    UserOperations* GetUserOperations() { return mUser.get(); }
    CardOperations* GetCardOperations() { return mCard.get(); }
    ProgressionOperations* GetProgressionOperations() { return mProgression.get(); }
    MailOperations* GetMailOperations() { return mMail.get(); }
    MatchOperations* GetMatchOperations() { return mMatch.get(); }
    GameServerOperations* GetGameServerOperations() { return mGameServer.get(); }
    GameNoticeRouter* GetGameNoticeRouter() { return mGameNotices.get(); }

    // Whether the lobby operations are wired, without a complaint when they are not.
    bool HasLobbyOperations() const { return mLogin != nullptr; }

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
    GameSeams mGameSeams;
    TextureRequest* mPictures = nullptr;
    GameServerSession mGameSession;
    std::unique_ptr<ActionSyncWaits> mActionSyncWaits;
    std::unique_ptr<MatchOperations> mMatch;
    std::unique_ptr<GameServerOperations> mGameServer;
    std::unique_ptr<GameNoticeRouter> mGameNotices;
};
