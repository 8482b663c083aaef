/*
 * Runs the game's single network client by wiring the parts together and forwarding calls, with
 * little logic of its own. The constructor links connection, pipeline and presenter; Awake starts
 * the connection and Update drives the parts once per frame. InstallLobbyOperations builds the
 * operation objects, which share mRequests, and those for a match also share mGameSession and
 * mGameSeams. Socket handlers need both a socket and the operations, so Awake and
 * InstallLobbyOperations each try to register them. Lobby and match requests first check that the
 * operations exist, then hand their arguments and callback to the object in charge.
 */
#include "net/WebManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "net/AccountOperations.h"
#include "net/ActionSyncWaits.h"
#include "net/CardOperations.h"
#include "net/GameNoticeRouter.h"
#include "net/GameServerOperations.h"
#include "net/LoginOperations.h"
#include "net/MailOperations.h"
#include "net/MatchOperations.h"
#include "net/PlayerStateWriter.h"
#include "net/ProgressionOperations.h"
#include "net/SignInHost.h"
#include "net/UserOperations.h"
#include "tables/GameTableManager.h"

namespace {

// Passed to RequestWaitForConnect as its waitTime when the application resumes.
constexpr float kResumeWaitSeconds = 1.0f;
// Passed as the timeOut of the same call; it is a double where the wait is a float, matching the
// two parameter types.
constexpr double kResumeConnectTimeOutSeconds = 4.0;

}  // namespace

// Members are built in the order the header declares them, not in the order of this list.
// mConnection is handed mPresenter, and mPipeline is handed both, so the header must keep
// mPresenter, mConnection and mPipeline in that order, with mRequestIndicator and mRequests after
// them.
WebManager::WebManager()
    : mConnection(mPresenter,
                  [this](int32_t timeOut, ServerConnection::ServerInfoCompletion done) {
                      // Looked up when the connection asks, not at construction, so a source set
                      // later through SetServerInfoSource is still picked up.
                      if (mServerInfoSource) {
                          mServerInfoSource(timeOut, std::move(done));
                      } else {
                          // Without a source the completion runs at once, inside the asking call,
                          // with DONT_CONNECT; the asker gets an answer instead of waiting for one
                          // that can't come.
                          done(ResponseError::DONT_CONNECT);
                      }
                  }),
      mPipeline(mConnection, mPresenter,
                [] {
                    // Read from the tables at the time of asking, so a table manager that appears
                    // after construction is used from then on. Until one exists the answer is 0;
                    // the IsInstance test keeps this from reaching for an instance too early.
                    return GameTableManager::IsInstance() ? GameTableManager::Instance().WebRequestTimeOut()
                                                          : 0;
                }),
      mRequestIndicator(mPresenter, mPipeline),
      mRequests(mPipeline, mPresenter) {}

// Shuts the connection down before any member goes. The pipeline and the operations are declared
// after mConnection and are therefore destroyed before it, so closing here happens while the
// objects behind the socket handlers still exist. After an OnDestroy this is the second Shutdown,
// so that call has to tolerate being repeated.
WebManager::~WebManager() {
    mConnection.Shutdown();
}

// Start comes first because RegisterLobbyHandlers gives up when GetSocket returns null. If the
// operations aren't installed yet, nothing is registered here and InstallLobbyOperations does it
// later.
void WebManager::Awake() {
    mConnection.Start();
    RegisterLobbyHandlers();
}

// One frame of work. The pipeline runs before the connection, so a state change made in
// mConnection.Update is seen by the pipeline only in the next frame.
void WebManager::Update() {
    mPipeline.Update();
    // Null until InstallLobbyOperations has run, while frames may already be ticking.
    if (mGameServer) {
        mGameServer->Update();
    }
    mConnection.Update();
}

// Acts only on the way back: paused == false means the application has resumed. Going into the
// pause does nothing here.
void WebManager::OnApplicationPause(bool paused) {
    if (!paused) {
        // No callback is passed, so nobody in this class learns how the reconnect ended; callers
        // have to look at the connection state instead.
        mConnection.RequestWaitForConnect(kResumeWaitSeconds, nullptr, kResumeConnectTimeOutSeconds);
    }
}

void WebManager::OnDestroy() {
    mConnection.Shutdown();
}

void WebManager::Initialize() {
    mPipeline.Initialize();
}

// The domain is only remembered for GetDomainType; the address alone goes to the connection. Both
// are set in one call so that they describe the same server.
void WebManager::SetDomain(DomainType domain, std::string hostURL) {
    mDomainType = domain;
    mConnection.SetDomain(std::move(hostURL));
}

// Replaces the earlier source. An empty function is allowed and brings back the DONT_CONNECT
// answer given by the constructor's lambda.
void WebManager::SetServerInfoSource(ServerConnection::ServerInfoSource source) {
    mServerInfoSource = std::move(source);
}

// With no picture source the callback runs before this method returns, so a caller must have its
// own state ready before calling.
void WebManager::RequestTextureURL(std::string_view fileName, TextureRequest::Callback callBack) {
    if (!mPictures) {
        callBack(std::nullopt);
        return;
    }
    mPictures->RequestTextureURL(fileName, std::move(callBack));
}

void WebManager::SetInternetReachability(std::function<bool()> isReachable) {
    mConnection.SetInternetReachability(std::move(isReachable));
}

// Low-level switch with an explicit address. It doesn't tell mGameServer about the move; the
// overload with one argument does, so a direct caller skips OnServerSwitch.
void WebManager::ChangeServerSocket(bool bGameServer, std::string gameServerIP, int32_t gameServerPort) {
    // The game queue is emptied before the socket moves, so requests left from an earlier match
    // don't reach the new game server. Going back to the web server leaves the queue as it is.
    if (bGameServer) {
        mPipeline.ClearPVPWebRequestQuest();
    }
    mConnection.ChangeServerSocket(bGameServer, std::move(gameServerIP), gameServerPort);
}

// Takes the address from the matching notice stored in mGameSession and falls back to the web
// server when there is none.
void WebManager::ChangeServerSocket(bool bGameServer) {
    const std::optional<RSMatchingNoticePacketBody>& notice = mGameSession.mGSGameServerInfo;
    // The direction really taken, which can differ from the one asked for. For example,
    // bGameServer == true with no stored notice gives false: the socket goes to the web server and
    // OnServerSwitch is told false as well.
    const bool toGameServer = bGameServer && notice;
    if (toGameServer) {
        ChangeServerSocket(true, notice->gserverip, notice->gserverport);
    } else {
        ChangeServerSocket(false, {}, 0);
    }
    // Told after the switch, and with toGameServer rather than bGameServer, so that the game
    // server operations follow where the socket was sent.
    if (mGameServer) {
        mGameServer->OnServerSwitch(toGameServer);
    }
}

// The pointer leads into mGameSession's optional, so it holds only until that login is replaced or
// cleared. Fetch it again rather than keeping it.
const GSEncryptionLoginPacket* WebManager::GetGSLogin() const {
    return mGameSession.mGSLogin ? &*mGameSession.mGSLogin : nullptr;
}

// Builds the operation objects once. state and host are handed on by reference and not owned, so
// they must outlive this client.
void WebManager::InstallLobbyOperations(PlayerStateWriter& state, SignInHost& host) {
    // mLogin stands for the whole set: it is created first and nothing in this class resets it. A
    // second call logs an error and keeps the first state and host, even if it passes different
    // ones.
    if (mLogin) {
        engine::Debug::LogError("WebManager: the lobby operations are installed already");
        return;
    }
    mLogin = std::make_unique<LoginOperations>(mRequests, state, host);
    mAccount = std::make_unique<AccountOperations>(mRequests, host);
    mUser = std::make_unique<UserOperations>(mRequests, state, host);
    mCard = std::make_unique<CardOperations>(mRequests, state, mReplyView);
    mProgression = std::make_unique<ProgressionOperations>(mRequests, state, mReplyView);
    mMail = std::make_unique<MailOperations>(mRequests, state, mReplyView);
    // Capturing this is sound because the client owns the objects that receive the lambda. It goes
    // through the overload with one argument, so a switch asked for by a notice or by the game
    // server operations also reaches OnServerSwitch.
    const auto switchSocket = [this](bool bGameServer) { ChangeServerSocket(bGameServer); };
    // Must exist before mGameServer and mGameNotices, which are both given a reference to it.
    mActionSyncWaits = std::make_unique<ActionSyncWaits>(*this, mGameSeams.driver);
    // Matching gets a narrower switch that can only ask for the game server, not for the way back.
    mMatch = std::make_unique<MatchOperations>(mRequests, state, mGameSeams, mGameSession,
                                               [this] { ChangeServerSocket(true); });
    // Created before mGameNotices, which takes a reference to it. The login type is passed as a
    // function, so it is read when needed and not frozen at installation.
    mGameServer = std::make_unique<GameServerOperations>(
        mRequests, mConnection, state, host, mGameSeams, mGameSession, *mActionSyncWaits,
        [this] { return GetLoginType(); }, switchSocket);
    mGameNotices = std::make_unique<GameNoticeRouter>(mRequests, state, mGameSeams, mGameSession,
                                                      *mActionSyncWaits, *mGameServer, switchSocket);
    // Comes last because registering dereferences the objects built above. Without a socket it
    // does nothing, and Awake registers them later.
    RegisterLobbyHandlers();
}

// Attaches the reply and notice handlers to the socket. An operations class added to
// InstallLobbyOperations needs its line here too, or its handlers never get attached. Testing
// mLogin alone is enough, since the others are created in the same call.
void WebManager::RegisterLobbyHandlers() {
    SocketIO::SocketIOComponent* socket = mConnection.GetSocket();
    if (!socket || !mLogin) {
        return;  // the one still missing registers them when it arrives
    }
    mLogin->RegisterHandlers(*socket);
    mAccount->RegisterHandlers(*socket);
    mUser->RegisterHandlers(*socket);
    mCard->RegisterHandlers(*socket);
    mProgression->RegisterHandlers(*socket);
    mMail->RegisterHandlers(*socket);
    mMatch->RegisterHandlers(*socket);
    mGameServer->RegisterHandlers(*socket);
    mGameNotices->RegisterHandlers(*socket);
}

// Guard for the forwarding methods below. On false they return without calling the caller's
// callback, so a caller that waits for it sees only the logged error. operation is the method name
// for the log, as in "WebManager.RequestMailList: the lobby operations are not installed".
// HasLobbyOperations asks the same without logging.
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

// findReqDatas goes on as a non-const reference, so the operation works on the caller's own vector
// and is able to change it.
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

// Handled by the user operations, although it concerns server data rather than the player.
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

// The wallet belongs to the card operations, as do the collection rewards below; look there for
// the handling of the replies.
void WebManager::RequestGetWalletData(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetWalletData")) {
        mCard->RequestGetWalletData(std::move(responseCallback));
    }
}

void WebManager::RequestCardLock(int64_t nCardSN, bool bLock, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestCardLock")) {
        mCard->RequestCardLock(nCardSN, bLock, std::move(responseCallback));
    }
}

void WebManager::RequestCardPackBuy(int64_t nShopID, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestCardPackBuy")) {
        mCard->RequestCardPackBuy(nShopID, std::move(responseCallback));
    }
}

void WebManager::RequestCardDeckSlotOpen(int64_t openSlot, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestCardDeckSlotOpen")) {
        mCard->RequestCardDeckSlotOpen(openSlot, std::move(responseCallback));
    }
}

void WebManager::RequestCardDeckSlotSave(const UserCardDeckData& openCardDeckData,
                                         ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestCardDeckSlotSave")) {
        mCard->RequestCardDeckSlotSave(openCardDeckData, std::move(responseCallback));
    }
}

void WebManager::RequestCardDeckChangeName(int32_t deckSlot, const std::string& deckName,
                                           ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestCardDeckChangeName")) {
        mCard->RequestCardDeckChangeName(deckSlot, deckName, std::move(responseCallback));
    }
}

void WebManager::RequestCardUpgrade(int64_t upgradCardSN, const std::vector<int64_t>& resourceCardSNList,
                                    ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestCardUpgrade")) {
        mCard->RequestCardUpgrade(upgradCardSN, resourceCardSNList, std::move(responseCallback));
    }
}

void WebManager::RequestCardUpgradComplete(int32_t completeSlot, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestCardUpgradComplete")) {
        mCard->RequestCardUpgradComplete(completeSlot, std::move(responseCallback));
    }
}

void WebManager::RequestCollectionReward(int32_t collectionIndex, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestCollectionReward")) {
        mCard->RequestCollectionReward(collectionIndex, std::move(responseCallback));
    }
}

void WebManager::RequestGetAllDailyQuest(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetAllDailyQuest")) {
        mProgression->RequestGetAllDailyQuest(std::move(responseCallback));
    }
}

void WebManager::RequestDailyQuestReward(int32_t nQuestIndex, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestDailyQuestReward")) {
        mProgression->RequestDailyQuestReward(nQuestIndex, std::move(responseCallback));
    }
}

void WebManager::RequestGetAllAchievementQuest(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetAllAchievementQuest")) {
        mProgression->RequestGetAllAchievementQuest(std::move(responseCallback));
    }
}

void WebManager::RequestAchievementQuestReward(int32_t nQuestGroupKey, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestAchievementQuestReward")) {
        mProgression->RequestAchievementQuestReward(nQuestGroupKey, std::move(responseCallback));
    }
}

// Profile, badges, daily and season data, pot and rankings share the progression operations with
// the quests.
void WebManager::RequestGetAllProfile(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetAllProfile")) {
        mProgression->RequestGetAllProfile(std::move(responseCallback));
    }
}

void WebManager::RequestIndicateBadgeNotice(bool bAll, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestIndicateBadgeNotice")) {
        mProgression->RequestIndicateBadgeNotice(bAll, std::move(responseCallback));
    }
}

void WebManager::RequestGetDailyInitData(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetDailyInitData")) {
        mProgression->RequestGetDailyInitData(std::move(responseCallback));
    }
}

void WebManager::RequestGetArenaSeasonInitData(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetArenaSeasonInitData")) {
        mProgression->RequestGetArenaSeasonInitData(std::move(responseCallback));
    }
}

void WebManager::RequestGetAllPotData(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetAllPotData")) {
        mProgression->RequestGetAllPotData(std::move(responseCallback));
    }
}

void WebManager::RequestGetPotRewardHistoryDetailData(int32_t nDate, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetPotRewardHistoryDetailData")) {
        mProgression->RequestGetPotRewardHistoryDetailData(nDate, std::move(responseCallback));
    }
}

void WebManager::RequestGetRankTab(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetRankTab")) {
        mProgression->RequestGetRankTab(std::move(responseCallback));
    }
}

void WebManager::RequestGetSelectRankPage(bool bCurrentSeason, int32_t nSelectPage,
                                          ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetSelectRankPage")) {
        mProgression->RequestGetSelectRankPage(bCurrentSeason, nSelectPage, std::move(responseCallback));
    }
}

void WebManager::RequestGetArenaBattleLog(int64_t userSN, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetArenaBattleLog")) {
        mProgression->RequestGetArenaBattleLog(userSN, std::move(responseCallback));
    }
}

void WebManager::RequestGetUserDeckBattleLog(int64_t battlelogSN, int64_t usn, const std::string& userName,
                                             int16_t tierPoint, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGetUserDeckBattleLog")) {
        mProgression->RequestGetUserDeckBattleLog(battlelogSN, usn, userName, tierPoint,
                                                  std::move(responseCallback));
    }
}

void WebManager::RequestMailList(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestMailList")) {
        mMail->RequestMailList(std::move(responseCallback));
    }
}

void WebManager::RequestMailOpen(int64_t mailID, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestMailOpen")) {
        mMail->RequestMailOpen(mailID, std::move(responseCallback));
    }
}

void WebManager::RequestMailSend(int64_t receiverID, const std::string& message,
                                 ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestMailSend")) {
        mMail->RequestMailSend(receiverID, message, std::move(responseCallback));
    }
}

// Goes to the login operations, not the account ones, and takes no callback, so the caller gets no
// result.
void WebManager::AccountLogSend(bool succes) {
    if (IsLobbyInstalled("AccountLogSend")) {
        mLogin->AccountLogSend(succes);
    }
}

// Falls back to LoginType::ID without logging, so ID alone doesn't prove that a sign-in took
// place. The game server operations read the type through this method.
LoginType WebManager::GetLoginType() const {
    return mLogin ? mLogin->GetLoginType() : LoginType::ID;
}

// Goes to the match operations, which hold the callback that moves the socket to the game server
// of the stored notice.
void WebManager::RequestMatching(int32_t selectStageIndex, uint16_t selectDeckid, const std::string& password,
                                 ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestMatching")) {
        mMatch->RequestMatching(selectStageIndex, selectDeckid, password, std::move(responseCallback));
    }
}

void WebManager::RequesSoloMatching(int32_t nStageIndex, uint16_t selectDeckid,
                                    ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequesSoloMatching")) {
        mMatch->RequesSoloMatching(nStageIndex, selectDeckid, std::move(responseCallback));
    }
}

void WebManager::RequestMatchingCancel(bool bAuto, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestMatchingCancel")) {
        mMatch->RequestMatchingCancel(bAuto, std::move(responseCallback));
    }
}

void WebManager::RequestCrashErrorGameResult(int32_t nRoomid, ResponseCallback callback) {
    if (IsLobbyInstalled("RequestCrashErrorGameResult")) {
        mMatch->RequestCrashErrorGameResult(nRoomid, std::move(callback));
    }
}

void WebManager::RequestReplayGameData(int64_t logSN, int64_t usn, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestReplayGameData")) {
        mMatch->RequestReplayGameData(logSN, usn, std::move(responseCallback));
    }
}

// From here to RequesGameEscape the calls go to the game server operations, which share
// mGameSession with the match operations and the notice router.
void WebManager::RequestGameServerLogin(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGameServerLogin")) {
        mGameServer->RequestGameServerLogin(std::move(responseCallback));
    }
}

void WebManager::RequestGameIamReady(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGameIamReady")) {
        mGameServer->RequestGameIamReady(std::move(responseCallback));
    }
}

void WebManager::RequestMulliganSelect(int32_t nRoomid, const std::vector<int64_t>& selectRemoveMulliganList,
                                       ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestMulliganSelect")) {
        mGameServer->RequestMulliganSelect(nRoomid, selectRemoveMulliganList, std::move(responseCallback));
    }
}

void WebManager::RequestGamePlayAction(const GamePlayActionData& actionData,
                                       ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGamePlayAction")) {
        mGameServer->RequestGamePlayAction(actionData, std::move(responseCallback));
    }
}

void WebManager::RequestGamePlayActionComplete(const GamePlayActionData& actionData,
                                               ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGamePlayActionComplete")) {
        mGameServer->RequestGamePlayActionComplete(actionData, std::move(responseCallback));
    }
}

void WebManager::RequestGameDataSyncReConfirm(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGameDataSyncReConfirm")) {
        mGameServer->RequestGameDataSyncReConfirm(std::move(responseCallback));
    }
}

void WebManager::RequestGamePlayActionSync(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGamePlayActionSync")) {
        mGameServer->RequestGamePlayActionSync(std::move(responseCallback));
    }
}

void WebManager::RequestGamePlayActionNoticeLog(int32_t logStatus, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGamePlayActionNoticeLog")) {
        mGameServer->RequestGamePlayActionNoticeLog(logStatus, std::move(responseCallback));
    }
}

void WebManager::RequestGameRoomStatus(int32_t nRoomID, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGameRoomStatus")) {
        mGameServer->RequestGameRoomStatus(nRoomID, std::move(responseCallback));
    }
}

void WebManager::RequestGamePing(ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequestGamePing")) {
        mGameServer->RequestGamePing(std::move(responseCallback));
    }
}

void WebManager::RequesGameEscape(bool bCheckHack, ResponseCallback responseCallback) {
    if (IsLobbyInstalled("RequesGameEscape")) {
        mGameServer->RequesGameEscape(bCheckHack, std::move(responseCallback));
    }
}

// Picks between two targets, so the guard returns early instead of wrapping a single call.
void WebManager::RequestGameResult(GameResultType resultType, ResponseCallback responseCallback) {
    if (!IsLobbyInstalled("RequestGameResult")) {
        return;
    }
    // Asked at the moment of the call, so the play state must still describe the match being
    // reported. A network game goes to mGameServer; with IsNeworkGame() false the same resultType
    // goes to mMatch as a solo result.
    if (mGameSeams.play->IsNeworkGame()) {
        mGameServer->RequestGameResult(resultType, std::move(responseCallback));
    } else {
        mMatch->RequestSoloGameResult(resultType, std::move(responseCallback));
    }
}
