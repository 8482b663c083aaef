/*
 * Carries a network battle's traffic with the game server, from sign-in through ready, mulligan,
 * actions and sync to escape and result. A request method fills a packet from the session and the
 * seams and hands it to GuardedSend with a response handler; the handler parses the reply, applies
 * its effects to the session, driver, view or player state, and then answers the request's caller.
 * RegisterHandlers has to bind those handlers to the socket before replies can reach them there.
 * Login starts by itself when the server's welcome arrives, and later requests read the room and
 * login data it leaves in the session. Update has to run regularly, because the welcome and result
 * deadlines are checked nowhere else.
 */
#include "net/GameServerOperations.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "net/GamePacketBodies.h"
#include "net/RSConnected.h"
#include "net/WebExtensions.h"

namespace {

constexpr const char* kLoginPath = "api/game/Login";
constexpr const char* kIamReadyPath = "api/iam/Ready";
constexpr const char* kMulliganSelectPath = "api/Mulligan/Select";
constexpr const char* kPlayActionPath = "api/game/play/action";
constexpr const char* kNoticeLogPath = "api/game/play/action/notice/log";
constexpr const char* kActionCompletePath = "api/game/play/action/complete";
constexpr const char* kSyncReConfirmPath = "api/game/play/action/sync_reconfirm";
constexpr const char* kActionSyncPath = "api/game/play/action/sync";
constexpr const char* kRoomStatusPath = "api/gameroom/Status";
constexpr const char* kGameResultPath = "api/game/result";
constexpr const char* kEscapePath = "api/game/Escape";
constexpr const char* kPingPath = "api/game/checkping";

// Login passes this where the result request passes kResultResends.
constexpr std::int32_t kNoResend = 0;

// Stands in for a server answer when there is none: no matching notice, a finished game, a missed
// deadline or a result request replaced by a newer one.
RSCallBackData NoReply() {
    return RSCallBackData{};
}

// Requests may be made without a callback, so an empty one is skipped instead of called.
void AnswerCaller(const LobbyRequests::ResponseCallback& callback, const RSCallBackData& result) {
    if (callback) {
        callback(result);
    }
}

}  // namespace

// The result's caller hears exactly once: from the reply, from the pipeline's drop, or at the deadline.
struct GameServerOperations::PendingResult {
    LobbyRequests::ResponseCallback callback;
    double deadline = 0.0;  // real time
    bool answered = false;

    void Answer(const RSCallBackData& result) {
        if (answered) {
            return;
        }
        // Set before the callback runs. A callback that requests the result again comes back here
        // through the replacement step in RequestGameResult, and the flag stops it from being
        // called a second time.
        answered = true;
        AnswerCaller(callback, result);
    }
};

// loginType may be empty, in which case login falls back to LoginType::ID. switchSocket is called
// without a test and so must hold a callable.
GameServerOperations::GameServerOperations(LobbyRequests& requests, ServerConnection& connection,
                                           PlayerStateWriter& state, const SignInHost& host, GameSeams& seams,
                                           GameServerSession& session, ActionSyncWaits& waits,
                                           std::function<LoginType()> loginType, ServerSwitch switchSocket)
    : mRequests(requests),
      mConnection(connection),
      mState(state),
      mHost(host),
      mSeams(seams),
      mSession(session),
      mWaits(waits),
      mLoginType(std::move(loginType)),
      mSwitchSocket(std::move(switchSocket)) {}

// Binds each reply type to the handler its request also passes to GuardedSend. The welcome is
// registered directly because it answers no request of ours. The handlers hold this object's
// address, so it must outlive their registration.
void GameServerOperations::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    socket.RegisterOn<GSConnected>(
        [this](const SocketIO::SocketIOEvent& event) { OnGameServerConnected(event); });
    mRequests.On<GQLoginPacket, GSLoginPacket>(socket, this,
                                               &GameServerOperations::OnResponseGameServerLogin);
    mRequests.On<GQIamReady, GSIamReadyNotice>(socket, this, &GameServerOperations::OnResponseGameIamReady);
    mRequests.On<GQMulliganSelectPacket, GSMulliganSelectPacket>(
        socket, this, &GameServerOperations::OnResponseMulliganSelect);
    mRequests.On<GQGamePlayActionPacket, GSGamePlayActionPacket>(
        socket, this, &GameServerOperations::OnResponseGamePlayAction);
    mRequests.On<GQGamePlayActionNoticeLogPacket, GSGamePlayActionNoticeLogPacket>(
        socket, this, &GameServerOperations::OnResponseGamePlayActionNoticeLog);
    mRequests.On<GQGamePlayActionCompletePacket, GSGamePlayActionCompletePacket>(
        socket, this, &GameServerOperations::OnResponseGamePlayActionComplete);
    mRequests.On<GQGameDataSyncReConfirmPacket, GSGameDataSyncReConfirmPacket>(
        socket, this, &GameServerOperations::OnResponseGameDataSyncReConfirm);
    mRequests.On<GQGameRoomStatusPacket, GSGameRoomStatusPacket>(
        socket, this, &GameServerOperations::OnResponseGameRoomStatus);
    mRequests.On<GQGameResultPacket, GSGameResultPacket>(socket, this,
                                                         &GameServerOperations::OnResponseGameResult);
    // The escape packet is a notice that can also tell of the other player's escape, so its
    // handler must not assume that this client asked for it.
    mRequests.On<GQGameEscapePacket, GSGameEscapeNoticePacket>(socket, this,
                                                               &GameServerOperations::OnResponseGameEscape);
    mRequests.On<GQGamePingPacket, GSGamePingPacket>(socket, this, &GameServerOperations::OnResponseGamePing);
}

// The welcome wait and the pending result are independent; either, both or neither may be running.
// A deadline counts as missed from the exact moment it is reached.
void GameServerOperations::Update() {
    if (!mWelcomeDeadline && !mPendingResult) {
        return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    if (mWelcomeDeadline && now >= *mWelcomeDeadline) {
        FailLoginWithoutWelcome();
    }
    if (mPendingResult && now >= mPendingResult->deadline) {
        FailResultAtDeadline();
    }
}

// Switching to the game server starts the wait for its welcome, and a repeated switch starts it
// afresh. Switching back to the lobby cancels it, so a player who has left is not told later that
// the login failed.
void GameServerOperations::OnServerSwitch(bool bGameServer) {
    if (bGameServer) {
        mWelcomeDeadline = engine::Time::RealtimeSinceStartup() + kWelcomeWaitSeconds;
    } else {
        mWelcomeDeadline.reset();
    }
}

// For replies that change nothing here: the parsed result goes straight to the caller. Handlers
// with effects of their own pass Parse a function instead.
template <class TReply>
void GameServerOperations::AnswerWithReply(const WebRequestEvent& request, engine::codec::ByteView data) {
    LobbyRequests::Answer(request, mRequests.Parse<TReply>(data));
}

// ------------------------------------------------------------------------------------------ sign-in

void GameServerOperations::OnGameServerConnected(const SocketIO::SocketIOEvent& event) {
    // A welcome without text, or with text that does not parse, is ignored and leaves the deadline
    // running, so Update still ends the login if no usable welcome follows.
    if (!event.data || !event.data->IsString()) {
        return;
    }
    std::optional<GSConnected> welcome =
        WebExtensions::MakePacketToClass<GSConnected>(event.data->AsString());
    if (!welcome) {
        return;
    }
    // The wait ends only once the welcome has been parsed. From here on, a failed login is
    // reported through the request's callback and no longer by the deadline.
    mWelcomeDeadline.reset();
    mConnection.AcceptGameServerWelcome(std::move(welcome->socketid));
    RequestGameServerLogin([this](const RSCallBackData& result) { AfterGameServerLogin(result); });
}

void GameServerOperations::RequestGameServerLogin(LobbyRequests::ResponseCallback responseCallback) {
    // The matching notice supplies the server id, room id and game key. Without it nothing is
    // sent, and the callback runs before this method returns.
    const std::optional<RSMatchingNoticePacketBody>& notice = mSession.mGSGameServerInfo;
    if (!notice) {
        engine::Debug::LogWarning("[RequestGameServerLogin] no matching notice names a game server");
        AnswerCaller(responseCallback, NoReply());
        return;
    }
    GQLoginPacket body;
    body.loginType = static_cast<std::int16_t>(mLoginType ? mLoginType() : LoginType::ID);
    body.svrid = notice->gserverid;
    body.roomid = notice->groomid;
    body.gamekey = notice->gserverkey;
    body.cliVersion = mHost.GetAppVersion();
    body.udid = mHost.GetDeviceID();
    // Stays false even when the welcome follows a reconnection in mid-battle; AfterGameServerLogin
    // tells the two cases apart by the matching window.
    body.bReLogin = false;
    mRequests.GuardedSend(kLoginPath, std::move(body), std::move(responseCallback), this,
                          &GameServerOperations::OnResponseGameServerLogin, kNoResend, true);
}

void GameServerOperations::OnResponseGameServerLogin(const WebRequestEvent& request,
                                                     engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<GSLoginPacket>(data, [this](const GSLoginPacket& body) {
        // The first login creates the session entry, and later ones copy their values into that
        // same object.
        if (!mSession.mGSLogin) {
            mSession.mGSLogin.emplace();
        }
        mSession.mGSLogin->CopyValue(body);
    });
    LobbyRequests::Answer(request, result);
}

// Continues after a login, a failed login or a missing welcome. An open matching window means the
// player is still on the way into the match, so success enters the game and failure returns to the
// lobby connection with an error. With no such window, this is taken as a reconnection during a
// battle.
void GameServerOperations::AfterGameServerLogin(const RSCallBackData& result) {
    GameNetworkView& view = *mSeams.view;
    if (view.IsMatchingWindowOpen()) {
        if (result.success) {
            view.EnterGame();
            return;
        }
        // Left in game mode, every lobby request would go to the game queue.
        mSwitchSocket(false);
        view.CloseMatchingWindow();
        view.ErrPopup(result.code, nullptr);
        return;
    }
    // The room may have ended while the link was down, so its status is asked for. That needs a
    // battle to end and the notice's room id.
    if (mSeams.driver->Exists() && mSession.mGSGameServerInfo) {
        RequestGameRoomStatus(mSession.mGSGameServerInfo->groomid, [this](const RSCallBackData& status) {
            const std::shared_ptr<const GSGameRoomStatusPacket> body =
                status.GetBody<GSGameRoomStatusPacket>();
            // A missing body means that the status is unknown, and the battle goes on. Only a
            // status that says the game has ended closes it.
            if (body && body->endGame) {
                mSeams.driver->MyDisconnectEndGame();
            }
        });
    }
}

void GameServerOperations::FailLoginWithoutWelcome() {
    // Cleared first, otherwise Update would report the same failure again on its next call.
    mWelcomeDeadline.reset();
    engine::Debug::LogWarning("[RequestGameServerLogin] the game server sent no welcome in time");
    AfterGameServerLogin(NoReply());
}

// ------------------------------------------------------------------------------------ ready, mulligan

void GameServerOperations::RequestGameIamReady(LobbyRequests::ResponseCallback responseCallback) {
    // Outside a network game nothing is sent and the callback does not run, so a caller must not
    // wait for it. The same holds for the other requests that begin with this test.
    if (!IsNetworkGame()) {
        return;
    }
    GQIamReady body;
    // Room 0 is sent while no login reply has been stored.
    body.roomid = mSession.mGSLogin ? mSession.mGSLogin->roomid : 0;
    mRequests.GuardedSend(kIamReadyPath, body, std::move(responseCallback), this,
                          &GameServerOperations::OnResponseGameIamReady);
}

void GameServerOperations::OnResponseGameIamReady(const WebRequestEvent& request,
                                                  engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<GSIamReadyNotice>(data, [this](const GSIamReadyNotice& body) {
            // Until both sides are ready the reply only reaches the caller; the mulligan stays
            // closed and the loading screen stays up.
            if (body.readyAll != 1) {
                return;
            }
            // Stored before OpenMulligan, so the time from this notice is already in the session
            // when the mulligan opens.
            if (mSession.mGSLogin) {
                mSession.mGSLogin->mulliganSelectTime = body.mulliganSelectTime;
            }
            mSeams.driver->OpenMulligan();
            mSeams.driver->DelayCloseGamesceneLoading();
        });
    LobbyRequests::Answer(request, result);
}

// The list holds the sequence numbers of the cards to be replaced, and it is sent as given, even
// when empty.
void GameServerOperations::RequestMulliganSelect(std::int32_t nRoomid,
                                                 const std::vector<std::int64_t>& selectRemoveMulliganList,
                                                 LobbyRequests::ResponseCallback responseCallback) {
    GQMulliganSelectPacket body;
    body.roomid = nRoomid;
    body.mulliganSeqs = selectRemoveMulliganList;
    mRequests.GuardedSend(kMulliganSelectPath, std::move(body), std::move(responseCallback), this,
                          &GameServerOperations::OnResponseMulliganSelect);
}

void GameServerOperations::OnResponseMulliganSelect(const WebRequestEvent& request,
                                                    engine::codec::ByteView data) {
    AnswerWithReply<GSMulliganSelectPacket>(request, data);
}

// ------------------------------------------------------------------------------------------ actions

void GameServerOperations::RequestGamePlayAction(GamePlayActionData actionData,
                                                 LobbyRequests::ResponseCallback responseCallback) {
    // Touch is locked before anything else, so it is locked on every path below, including the one
    // where the game is already over and only an empty result comes back.
    NetworkBattleDriver& driver = *mSeams.driver;
    driver.SetNoTouch();
    // Taken before the action is played, so it describes the board the action starts from. The
    // parameter is a copy, and the caller's action is not changed.
    actionData.syncDataValue = driver.GetAllUnitSyncData();
    if (driver.GetGameOver()) {
        AnswerCaller(responseCallback, NoReply());
        return;
    }
    // A solo battle has no server to relay the action, so it is played at once and the callback is
    // not used.
    if (!IsNetworkGame()) {
        driver.PlayCardAction(actionData);
        return;
    }
    // Sending may be put off until the previous action is complete. The captured action keeps the
    // sync value read above, which is not read again at sending time. The lambda is mutable so
    // that it can move the callback out, and so it is good for one call.
    mWaits.SendWhenPreviousComplete(
        actionData.mActionNum, [this, actionData, callback = std::move(responseCallback)]() mutable {
            GQGamePlayActionPacket body;
            body.gamePlayActionData = actionData;
            mRequests.GuardedSend(kPlayActionPath, std::move(body), std::move(callback), this,
                                  &GameServerOperations::OnResponseGamePlayAction);
        });
}

void GameServerOperations::OnResponseGamePlayAction(const WebRequestEvent& request,
                                                    engine::codec::ByteView data) {
    AnswerWithReply<GSGamePlayActionPacket>(request, data);
}

void GameServerOperations::RequestGamePlayActionNoticeLog(std::int32_t logStatus,
                                                          LobbyRequests::ResponseCallback responseCallback) {
    if (!IsNetworkGame()) {
        return;
    }
    GQGamePlayActionNoticeLogPacket body;
    body.result = logStatus;
    mRequests.GuardedSend(kNoticeLogPath, body, std::move(responseCallback), this,
                          &GameServerOperations::OnResponseGamePlayActionNoticeLog);
}

void GameServerOperations::OnResponseGamePlayActionNoticeLog(const WebRequestEvent& request,
                                                             engine::codec::ByteView data) {
    AnswerWithReply<GSGamePlayActionNoticeLogPacket>(request, data);
}

// Reports that this client has finished executing an action. The remaining play time keeps its
// default of 0, as the server sets it.
void GameServerOperations::RequestGamePlayActionComplete(const GamePlayActionData& actionData,
                                                         LobbyRequests::ResponseCallback responseCallback) {
    if (!IsNetworkGame()) {
        return;
    }
    engine::Debug::Log("[OnResponseGamePlayActionNotice] RequestGamePlayActionComplete - " +
                       std::to_string(actionData.mActionNum) + " ");
    GQGamePlayActionCompletePacket body;
    body.gamePlayActionCompleteData.mActionNum = actionData.mActionNum;
    body.gamePlayActionCompleteData.mActionType = actionData.mActionType;
    // Read afresh after execution. The value inside actionData was taken before the action was
    // played and would describe the earlier board.
    body.syncDataValue = mSeams.driver->GetAllUnitSyncData();
    mRequests.GuardedSend(kActionCompletePath, body, std::move(responseCallback), this,
                          &GameServerOperations::OnResponseGamePlayActionComplete);
}

void GameServerOperations::OnResponseGamePlayActionComplete(const WebRequestEvent& request,
                                                            engine::codec::ByteView data) {
    RSCallBackData result;
    // Goes to the pipeline directly instead of through Parse, because the completion time below
    // has to be noted for replies with an error code too.
    const auto reply = mRequests.GetPipeline().OnResponsePacket<GSGamePlayActionCompletePacket>(data, true);
    if (reply) {
        // The link watch times the peer's completion from here, whatever the code.
        mSeams.driver->SetLastCompleteActionTime(mSeams.play->GetRealServerTimeLong());
        result.code = reply->code;
        // The body is attached for code 0 only; an error reaches the caller as a bare code. If no
        // reply could be read, the caller still gets the default result.
        if (reply->code == 0) {
            result.OnResponse(*reply);
        }
    }
    LobbyRequests::Answer(request, result);
}

void GameServerOperations::RequestGameDataSyncReConfirm(LobbyRequests::ResponseCallback responseCallback) {
    GQGameDataSyncReConfirmPacket body;
    // With no sync error recorded, this sends the default data: action number 0 and type None.
    body.gamePlayActionCompleteData =
        mSession.mSyncErrorGamePlayActionCompleteData.value_or(GamePlayActionCompleteData{});
    body.syncDataValue = mSeams.driver->GetAllUnitSyncData();
    mRequests.GuardedSend(kSyncReConfirmPath, body, std::move(responseCallback), this,
                          &GameServerOperations::OnResponseGameDataSyncReConfirm);
}

void GameServerOperations::OnResponseGameDataSyncReConfirm(const WebRequestEvent& request,
                                                           engine::codec::ByteView data) {
    AnswerWithReply<GSGameDataSyncReConfirmPacket>(request, data);
}

void GameServerOperations::RequestGamePlayActionSync(LobbyRequests::ResponseCallback responseCallback) {
    if (!IsNetworkGame()) {
        return;
    }
    GQGamePlayActionSyncPacket body;
    // Tells the server how far this client has got, so that it can tell which actions were missed.
    body.LastActionCompleteNumber = mSeams.driver->GetLastCompleteActionNumber();
    // No reply looks up this request: the missed actions come back as action notices, and the request
    // ends by its time-out.
    mRequests.GuardedSend(kActionSyncPath, body, std::move(responseCallback), this,
                          &GameServerOperations::OnResponseGamePlayAction);
}

// ---------------------------------------------------------------------------------- room and link

void GameServerOperations::RequestGameRoomStatus(std::int32_t nRoomID,
                                                 LobbyRequests::ResponseCallback responseCallback) {
    if (!IsNetworkGame()) {
        return;
    }
    GQGameRoomStatusPacket body;
    body.roomid = nRoomID;
    mRequests.GuardedSend(kRoomStatusPath, body, std::move(responseCallback), this,
                          &GameServerOperations::OnResponseGameRoomStatus);
}

void GameServerOperations::OnResponseGameRoomStatus(const WebRequestEvent& request,
                                                    engine::codec::ByteView data) {
    AnswerWithReply<GSGameRoomStatusPacket>(request, data);
}

// The packet carries no data; what counts is whether and how the reply arrives, which the caller
// learns from its result.
void GameServerOperations::RequestGamePing(LobbyRequests::ResponseCallback responseCallback) {
    if (!IsNetworkGame()) {
        return;
    }
    mRequests.GuardedSend(kPingPath, GQGamePingPacket{}, std::move(responseCallback), this,
                          &GameServerOperations::OnResponseGamePing);
}

void GameServerOperations::OnResponseGamePing(const WebRequestEvent& request, engine::codec::ByteView data) {
    AnswerWithReply<GSGamePingPacket>(request, data);
}

// ------------------------------------------------------------------------------------------- ends

void GameServerOperations::RequesGameEscape(bool bCheckHack,
                                            LobbyRequests::ResponseCallback responseCallback) {
    // Asking to escape does not end the battle here. It ends when the server's notice arrives in
    // OnResponseGameEscape.
    GQGameEscapePacket body;
    body.checkHack = bCheckHack;
    mRequests.GuardedSend(kEscapePath, body, std::move(responseCallback), this,
                          &GameServerOperations::OnResponseGameEscape);
}

void GameServerOperations::OnResponseGameEscape(const WebRequestEvent& request,
                                                engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<GSGameEscapeNoticePacket>(data, [this](const GSGameEscapeNoticePacket& body) {
            // The notice names the player who escaped, and each client works out its own side.
            // With own key 7, a notice naming 7 gives ESCAPE_LOSE and one naming 9 gives
            // ESCAPE_WIN.
            const bool ownEscape = body.escapeusn == mRequests.OwnUserKey();
            mSeams.driver->EndGame(ownEscape ? GameResultType::ESCAPE_LOSE : GameResultType::ESCAPE_WIN,
                                   true);
        });
    LobbyRequests::Answer(request, result);
}

void GameServerOperations::RequestGameResult(GameResultType resultType,
                                             LobbyRequests::ResponseCallback responseCallback) {
    GQGameResultPacket body;
    body.stageindex = mSeams.play->GetCurrentPlayStageIndex();
    body.mResultType = resultType;
    // These are copies. The counters themselves are cleared only when the server's reply is
    // handled, so a request that fails loses no quest progress.
    QuestCounterSource::Counts counts = mSeams.quests->CopyQuestCompleteCountDatas();
    body.mDaliyQuestCompleteCountData = std::move(counts.daily);
    body.mAchievementQuestCompleteCountData = std::move(counts.achievement);
    body.mProfileQuestCompleteCountData = std::move(counts.profile);

    if (mPendingResult) {
        mPendingResult->Answer(NoReply());  // replaced: its caller is not left waiting
    }
    // Shared between mPendingResult and the send callback, so a reply that comes after the
    // deadline or after a replacement still finds a live object and sees that it has been
    // answered.
    auto pending = std::make_shared<PendingResult>();
    pending->callback = std::move(responseCallback);
    // The longest one attempt can take, which the deadline multiplies by the number of attempts so
    // that the resends get their turn first. For example, a 10-second time-out with 2 seconds of
    // grace and 3 attempts would give 36 seconds.
    const double attemptSeconds =
        mRequests.GetPipeline().DefaultRequestTimeOut() + WebRequestPipeline::kAbortGraceSeconds;
    pending->deadline = engine::Time::RealtimeSinceStartup() + kResultAttempts * attemptSeconds;
    // Stored before sending, so that even an immediate answer finds it and clears it.
    mPendingResult = pending;
    mRequests.GuardedSend(
        kGameResultPath, std::move(body),
        [this, pending](const RSCallBackData& result) {
            pending->Answer(result);
            // The callback just run may have started a new result request, or a newer one may have
            // replaced this one earlier. Clearing without this test would drop the newer request's
            // deadline.
            if (mPendingResult == pending) {
                mPendingResult.reset();
            }
        },
        this, &GameServerOperations::OnResponseGameResult, kResultResends, true);
}

void GameServerOperations::OnResponseGameResult(const WebRequestEvent& request,
                                                engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<GSGameResultPacket>(data, [this](const GSGameResultPacket& body) {
            // The battle is over, so the connection goes back to the lobby before the result
            // window opens and new requests can follow.
            mSwitchSocket(false);
            mSeams.quests->ClearAllQuestCompleteCount();
            UIGameReultData window;
            window.stageIndex = mSeams.play->GetCurrentPlayStageIndex();
            window.mResult = body.mGameResultData.mResultType;
            // Has to be read before SetArenaData below, which may change it. If the match takes
            // the player from 1200 to 1230 points, the window needs 1200 here.
            window.prevTierPoint = mSeams.play->GetArenaPoint();
            // A result without arena data leaves the stored arena state as it was.
            if (body.arenaData) {
                mState.SetArenaData(&*body.arenaData);
            }
            mSeams.view->OpenGameResult(window);
        });
    LobbyRequests::Answer(request, result);
}

void GameServerOperations::FailResultAtDeadline() {
    // Taken out of the member before the callback runs, so a callback that requests the result
    // again can store a new pending entry without having it cleared here. A reply that still
    // arrives later finds the old entry answered and does not call its caller twice.
    const std::shared_ptr<PendingResult> pending = std::move(mPendingResult);
    mPendingResult.reset();
    engine::Debug::LogWarning("[RequestGameResult] no answer in time");
    pending->Answer(NoReply());
}
