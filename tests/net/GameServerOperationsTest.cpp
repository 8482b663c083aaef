/*
 * Exercises the operations that talk to the game server: the sign-in after a match, the packets of
 * a battle, and the answers that end it. A test either calls a request method and reads the
 * packets waiting in the game queue, or builds a reply and hands it straight to a response
 * handler. What the operations do then shows in the fixture's session, driver, view and list of
 * server switches. Deadlines are tested by stepping time to just before the limit and then just
 * past it, with a call to Update each time, since that call is what notices an expired wait.
 */
#include "net/GameServerOperations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Base64.h"
#include "engine/codec/Json.h"
#include "net/RSConnected.h"
#include "tests/net/GameOperationsFixture.h"

namespace nettest {
namespace {

using Type = GamePlayActionType;

class GameServerOperationsTest : public GameOperationsFixture {
protected:
    // The notice always carries the peer's key, so a test varies only the two values that decide
    // whether the mulligan opens and until when.
    static GSIamReadyNotice Ready(std::int32_t readyAll, std::int32_t mulliganSelectTime) {
        GSIamReadyNotice notice;
        notice.usn = kPeerKey;
        notice.readyAll = readyAll;
        notice.mulliganSelectTime = mulliganSelectTime;
        return notice;
    }
    // Goes in with an empty request event, because a notice is not the answer to anything this
    // client asked.
    void Escape(std::int64_t escapeusn) {
        GSGameEscapeNoticePacket notice;
        notice.escapeusn = escapeusn;
        mGameServer->OnResponseGameEscape({}, Reply(notice));
    }

    // The game server's welcome, as its event carries it.
    SocketIO::SocketIOEvent Welcome(const std::string& socketId) {
        // The packet is serialized, then Base64-encoded, then wrapped as a JSON string, so the
        // handler has to undo these layers in the opposite order to reach the socket id.
        GSConnected welcome;
        welcome.socketid = socketId;
        return SocketIO::SocketIOEvent(
            "GSConnected",
            engine::codec::Json(engine::codec::Base64::Encode(WebExtensions::ToSerialize(welcome))));
    }
};

TEST_F(GameServerOperationsTest, WelcomeConnectsWithoutAnEventAndSignsInToTheNoticesRoom) {
    // The sign-in takes its server, room and game key from the kept matching notice, so the notice
    // has to be there before the welcome arrives.
    KeepMatchingNotice();
    int connectEvents = 0;
    // Added before the welcome is handled, so that an event raised during the handling would be
    // counted.
    mConnection->GetEvent<ConnectSocketEvent>()->AddListener([&] { ++connectEvents; });
    mGameServer->OnGameServerConnected(Welcome("gs-socket-1"));

    EXPECT_TRUE(mConnection->IsConnected());
    EXPECT_EQ(mConnection->GetWebSocketID(), "gs-socket-1");
    EXPECT_EQ(connectEvents, 0);
    const auto logins = QueuedBodies<GQLoginPacket>();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].svrid, 7);
    EXPECT_EQ(logins[0].roomid, 4242);
    EXPECT_EQ(logins[0].gamekey, 987654u);
    EXPECT_EQ(logins[0].udid, mHost.GetDeviceID());
    EXPECT_EQ(logins[0].cliVersion, mHost.GetAppVersion());
    EXPECT_FALSE(logins[0].bReLogin);
    // Sent once; a failed send reaches the caller instead of vanishing.
    const WebRequestEvent& request = mPipeline->GetPVPQueue().front();
    EXPECT_EQ(request.errorMaxCount, 0);
    EXPECT_TRUE(request.failWhenDropped);
}

TEST_F(GameServerOperationsTest, LoginAnswerIsKeptWithItsPlayersConverted) {
    GSLoginPacket reply;
    reply.roomid = 4242;
    reply.randomIndex = 17;
    reply.firstAttackUserKey = kPeerKey;
    // Only the own player is in the list, so the lookup for the other side at the end has to give
    // null.
    reply.userlist.resize(1);
    reply.userlist[0].usn = kOwnKey;
    // Only the second card gets a number. Finding 501 at index 1 afterwards shows that the
    // conversion keeps the cards and their order.
    reply.userlist[0].cardlist.resize(2);
    reply.userlist[0].cardlist[1].mIndex = 501;
    std::optional<RSCallBackData> answer;
    // Plays the request that the login answer belongs to; the handler reports the outcome through
    // its callback.
    WebRequestEvent waiting;
    waiting.responseCallBack = [&](const RSCallBackData& result) { answer = result; };
    mGameServer->OnResponseGameServerLogin(waiting, Reply(reply));

    ASSERT_TRUE(answer && answer->success);
    ASSERT_TRUE(mSession.mGSLogin.has_value());
    EXPECT_EQ(mSession.mGSLogin->randomIndex, 17);
    EXPECT_EQ(mSession.mGSLogin->GetPlayerbyTeam(true, kOwnKey)->cardlist[1].mIndex, 501);
    EXPECT_EQ(mSession.mGSLogin->GetPlayerbyTeam(false, kOwnKey), nullptr);
}

TEST_F(GameServerOperationsTest, NoWelcomeInTimeFailsTheSignInBackOnTheWebServer) {
    KeepMatchingNotice();
    mView.matchingOpen = true;
    mGameServer->OnServerSwitch(true);
    mGameServer->Update();
    // Half a second short of the limit, so nothing may happen yet. The next step adds 1.0, which
    // puts the total at the limit plus 0.5.
    StepSeconds(GameServerOperations::kWelcomeWaitSeconds - 0.5);
    mGameServer->Update();
    EXPECT_TRUE(mSwitches.empty());

    StepSeconds(1.0);
    mGameServer->Update();
    // Back on the web server first, so that the lobby's requests go to the web queue again.
    EXPECT_FALSE(mConnection->IsGameMode());
    EXPECT_EQ(mView.calls,
              (std::vector<std::string>{"ChangeServerSocket false", "CloseMatchingWindow", "ErrPopup -1"}));
    mGameServer->Update();
    EXPECT_EQ(mSwitches.size(), 1u);  // once
}

TEST_F(GameServerOperationsTest, AWelcomeInTimeOrASwitchBackStopsTheWelcomeWait) {
    KeepMatchingNotice();
    // With the window marked as open, a wait that wrongly ran out would leave calls in the view's
    // list, which must be empty at the end.
    mView.matchingOpen = true;
    mGameServer->OnServerSwitch(true);
    mGameServer->OnGameServerConnected(Welcome("gs-socket-2"));
    StepSeconds(GameServerOperations::kWelcomeWaitSeconds + 1);
    mGameServer->Update();

    // Starts a second wait, so that the earlier welcome cannot be what ends it. Here only the
    // switch back to the web server can.
    mGameServer->OnServerSwitch(true);
    mGameServer->OnServerSwitch(false);
    StepSeconds(GameServerOperations::kWelcomeWaitSeconds + 1);
    mGameServer->Update();
    EXPECT_TRUE(mSwitches.empty());
    EXPECT_TRUE(mView.calls.empty());
}

TEST_F(GameServerOperationsTest, OwnActionLeavesOnlyOnceThePreviousIsCompleteOnAllPeers) {
    mDriver.syncData = 900;
    // Action 3 has to wait for the notice that action 2 is complete on all peers. With the last
    // notice at 1 it is held through five frames, and it leaves on the first frame after notice 2.
    mDriver.lastNoticeNumber = 1;
    mGameServer->RequestGamePlayAction(Action(3, Type::UseCard, kOwnKey), nullptr);
    // The status changes with the request itself, while the packet is still held back.
    EXPECT_EQ(mDriver.status, GamePlayStutas::NoTouch);
    StepFrames(5);
    EXPECT_TRUE(Queued().empty());

    AllCompleteNotice(2, Type::UseCard);
    StepFrames(1);
    const auto sent = QueuedBodies<GQGamePlayActionPacket>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].gamePlayActionData.mActionNum, 3);
    EXPECT_EQ(sent[0].gamePlayActionData.syncDataValue, 900);  // stamped when it was made
}

TEST_F(GameServerOperationsTest, ActionOfAnEndedOrOfflineBattleIsNotSent) {
    mPlay.mode = StageModeType::PVE;
    mGameServer->RequestGamePlayAction(Action(1, Type::UseCard, kOwnKey), nullptr);
    EXPECT_EQ(mDriver.Executed(), std::vector<std::string>{"card 1"});  // offline: executed at once

    // The mode is still PVE, so the end of the battle has to be checked before the offline path.
    // Otherwise "card 2" would be executed too.
    mDriver.gameOver = true;
    std::optional<RSCallBackData> answer;
    mGameServer->RequestGamePlayAction(Action(2, Type::UseCard, kOwnKey),
                                       [&](const RSCallBackData& result) { answer = result; });
    // No frame is stepped before this check: the refusal is answered within the call.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->code, -1);
    EXPECT_EQ(mDriver.Executed().size(), 1u);
    StepFrames(2);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(GameServerOperationsTest, BattleRequestsAreSilentOutsideANetworkGame) {
    KeepMatchingNotice();
    mPlay.mode = StageModeType::PVE;
    // Six of these ten calls depend on a network game and four do not. In PVE the queue therefore
    // holds four packets, and in FRIEND mode nine, as the ping is sent without being queued.
    const auto sendEach = [&] {
        mGameServer->RequestGameIamReady(nullptr);
        mGameServer->RequestGamePlayActionComplete(Action(1, Type::UseCard, kOwnKey), nullptr);
        mGameServer->RequestGamePlayActionNoticeLog(1, nullptr);
        mGameServer->RequestGamePlayActionSync(nullptr);
        mGameServer->RequestGameRoomStatus(4242, nullptr);
        mGameServer->RequestGamePing(nullptr);
        // Always sent:
        mGameServer->RequestGameServerLogin(nullptr);
        mGameServer->RequestMulliganSelect(4242, {11, 12}, nullptr);
        mGameServer->RequestGameDataSyncReConfirm(nullptr);
        mGameServer->RequesGameEscape(false, nullptr);
    };
    sendEach();
    EXPECT_EQ(Queued(), (std::vector<std::string>{"GQLoginPacket", "GQMulliganSelectPacket",
                                                  "GQGameDataSyncReConfirmPacket", "GQGameEscapePacket"}));

    // Without this the four packets of the first round would be counted again in the second.
    mPipeline->ClearPVPWebRequestQuest();
    mPlay.mode = StageModeType::FRIEND;
    sendEach();
    EXPECT_EQ(Queued().size(), 9u);  // all but the ping, which never waits in the queue
}

TEST_F(GameServerOperationsTest, CompletionCarriesTheSyncValueNowAndItsAnswerTimesThePeer) {
    mDriver.syncData = 1234;
    mGameServer->RequestGamePlayActionComplete(Action(4, Type::PassTurn, kOwnKey), nullptr);
    const auto sent = QueuedBodies<GQGamePlayActionCompletePacket>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].gamePlayActionCompleteData.mActionNum, 4);
    EXPECT_EQ(sent[0].gamePlayActionCompleteData.mActionType, Type::PassTurn);
    // The sync value travels beside the action data here, whereas a played action carries it
    // inside that data.
    EXPECT_EQ(sent[0].syncDataValue, 1234);

    mGameServer->OnResponseGamePlayActionComplete({}, {});  // a time-out sets nothing
    EXPECT_EQ(mDriver.lastCompleteActionTime, -1);
    // The reply has the code 3000 and not 0, yet its arrival alone is enough to take over the
    // server time.
    mGameServer->OnResponseGamePlayActionComplete({}, Reply(GSGamePlayActionCompletePacket{}, 3000));
    EXPECT_EQ(mDriver.lastCompleteActionTime, mPlay.serverTime);  // whatever the code
}

TEST_F(GameServerOperationsTest, AllReadyOpensTheMulliganWithTheNewDeadline) {
    // The new deadline is written into the kept login answer, so the session needs one before the
    // notice comes.
    mSession.mGSLogin.emplace();
    mGameServer->OnResponseGameIamReady({}, Reply(Ready(0, 99)));
    EXPECT_TRUE(mDriver.calls.empty());
    mGameServer->OnResponseGameIamReady({}, Reply(Ready(1, 1'800'000'020)));
    EXPECT_EQ(mSession.mGSLogin->mulliganSelectTime, 1'800'000'020);
    EXPECT_EQ(mDriver.calls, (std::vector<std::string>{"OpenMulligan", "DelayCloseGamesceneLoading"}));
}

TEST_F(GameServerOperationsTest, EscapeEndsTheBattleForTheSideThatLeft) {
    Escape(kOwnKey);
    Escape(kPeerKey);
    // The same notice ends the battle with 5 when the own key left and with 6 when the peer's did,
    // so the handler has to compare the keys.
    EXPECT_EQ(mDriver.calls, (std::vector<std::string>{"EndGame 5 escape", "EndGame 6 escape"}));
}

TEST_F(GameServerOperationsTest, ResultAnswerSwitchesBackAndOpensTheWindowWithThePreviousTierPoint) {
    // The points held before the reply. The result window has to show these as the previous ones,
    // not what the new arena data brings.
    mPlay.arenaPoint = 1200;
    std::optional<RSCallBackData> answer;
    WebRequestEvent waiting;
    waiting.responseCallBack = [&](const RSCallBackData& result) { answer = result; };
    GSGameResultPacket reply;
    reply.mGameResultData.mResultType = GameResultType::WIN;
    reply.arenaData.emplace();
    mGameServer->OnResponseGameResult(waiting, Reply(reply));

    ASSERT_TRUE(answer && answer->success);
    // Exactly one switch, and it leads back to the web server.
    EXPECT_EQ(mSwitches, std::vector<bool>{false});
    EXPECT_TRUE(mState.arenaSet);
    ASSERT_EQ(mView.results.size(), 1u);
    EXPECT_EQ(mView.results[0].stageIndex, mPlay.stageIndex);
    EXPECT_EQ(mView.results[0].mResult, GameResultType::WIN);
    EXPECT_EQ(mView.results[0].prevTierPoint, 1200);
}

TEST_F(GameServerOperationsTest, UnansweredResultFailsTheDriverOnceAfterEveryAttemptsTime) {
    std::vector<RSCallBackData> answers;
    mGameServer->RequestGameResult(GameResultType::LOSE,
                                   [&](const RSCallBackData& r) { answers.push_back(r); });
    // The game server is unreachable: the result waits in the game queue, where no re-send is counted.
    ASSERT_EQ(Queued(), std::vector<std::string>{"GQGameResultPacket"});
    EXPECT_EQ(mPipeline->GetPVPQueue().front().errorMaxCount, GameServerOperations::kResultResends);

    // An attempt can last its time-out plus the grace before it is aborted, so the driver is
    // failed only after that sum has passed for each attempt.
    const double allAttempts =
        GameServerOperations::kResultAttempts * (kTimeOutSeconds + WebRequestPipeline::kAbortGraceSeconds);
    StepSeconds(allAttempts - 0.5);
    mGameServer->Update();
    EXPECT_TRUE(answers.empty());
    StepSeconds(1.0);
    mGameServer->Update();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(answers[0].code, -1);

    // A reply after the deadline does not answer the driver again.
    WebRequestEvent late = mPipeline->GetPVPQueue().front();
    late.callback(late, Reply(GSGameResultPacket{}));
    // A whole further period passes, to show that a deadline that has fired does not fire again.
    StepSeconds(allAttempts);
    mGameServer->Update();
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace nettest
