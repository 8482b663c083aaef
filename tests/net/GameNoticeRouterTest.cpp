/*
 * Hands serialized notices to the game notice router and checks what it makes the recording
 * driver, view, presenter and request queue do. A test sets the driver's status or counters,
 * passes a notice to its handler, steps engine time where an action has to wait, and then compares
 * the recorded calls. Two parameterized tables cover action notices and resolved network errors;
 * single tests cover the other notices. The recorded lists keep growing during a test, so an
 * expected list counts from the start of the test or from the last clear().
 */
#include "net/GameNoticeRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/net/GameOperationsFixture.h"

namespace nettest {
namespace {

using Type = GamePlayActionType;

class GameNoticeRouterTest : public GameOperationsFixture {
protected:
    // Builds the body only, so a test can wrap the same notice in a packet more than once.
    static GSNetworkErrorNoticePacket NetworkError(std::int64_t errorUserKey,
                                                   std::int64_t reConnectVaildTime) {
        GSNetworkErrorNoticePacket notice;
        notice.errorUserKey = errorUserKey;
        notice.reConnectVaildTime = reConnectVaildTime;
        return notice;
    }
    // The result is a field of the body, apart from the packet's code, which Reply leaves at 0
    // here. A non-zero result therefore tests the handler's own check of the body.
    void GameEnd(std::uint8_t result, std::int64_t exitusn) {
        GSGameEndNotice notice;
        notice.result = result;
        notice.exitusn = exitusn;
        mNotices->OnResponseGameEndNotice({}, Reply(notice));
    }
};

// A notice sequence, and what the driver executed and the notice-log said of each notice.
struct NoticeCase {
    const char* name;
    std::vector<GamePlayActionData> notices;
    std::vector<std::int32_t> codes;  // per notice; 0 when left out
    // Holds the "card N" and "pass N" lines only; the "notice N" lines that the driver also
    // records are filtered out by Executed().
    std::vector<std::string> executed;
    // One status per notice. In these rows 2 goes with a card, 4 with a player's pass, 3 with a
    // unit's pass, 1 with an old number or an action of type None, and 0 with a non-zero code. The
    // status is not proof of execution: a unit pass whose wait was replaced still logs 3.
    std::vector<std::int32_t> logStatuses;
    // The driver's last completed action number at the end, starting from 0.
    std::int32_t lastNumber;
};

class ActionNoticeTableTest : public GameNoticeRouterTest,
                              public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(ActionNoticeTableTest, ExecutesEachNumberOnceInOrderAndLogsWhatItDid) {
    const NoticeCase& c = GetParam();
    // Hands over all notices before engine time moves, so their waits overlap and a later notice
    // can replace the pending wait of an earlier one.
    for (std::size_t i = 0; i < c.notices.size(); ++i) {
        ActionNotice(c.notices[i], i < c.codes.size() ? c.codes[i] : 0);
    }
    StepSeconds(0.5);  // past every 0.2 s wait
    EXPECT_EQ(mDriver.Executed(), c.executed);
    EXPECT_EQ(NoticeLogs(), c.logStatuses);
    EXPECT_EQ(mDriver.lastNumber, c.lastNumber);
}

// In StaleNumberIsIgnored, notice 3 raises the last number from 0 to 3, so notice 2 lies below it,
// logs 1 and runs no card. In UnitPassOfEitherSide both passes raise the number, to 1 and then 2,
// and both log 3, yet only "pass 2" runs. In PeerCardThenPeerPass the player's pass does not
// cancel the waiting card, so both run, in number order.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ActionNoticeTableTest,
    ::testing::Values(
        NoticeCase{"OwnCardAndOwnPass",
                   {Action(1, Type::UseCard, kOwnKey), Action(2, Type::PassTurn, kOwnKey)},
                   {},
                   {"card 1", "pass 2"},
                   {2, 4},
                   2},
        NoticeCase{"RepeatedNoticeRunsOnce",
                   {Action(1, Type::UseCard, kOwnKey), Action(1, Type::UseCard, kOwnKey)},
                   {},
                   {"card 1"},
                   {2, 1},
                   1},
        NoticeCase{"StaleNumberIsIgnored",
                   {Action(3, Type::UseCard, kPeerKey), Action(2, Type::UseCard, kPeerKey)},
                   {},
                   {"card 3"},
                   {2, 1},
                   3},
        NoticeCase{
            "NonZeroCodeDoesNothingAndLogsZero", {Action(1, Type::UseCard, kOwnKey)}, {1004}, {}, {0}, 0},
        NoticeCase{"ActionOfNoTypeRaisesTheNumberOnly", {Action(1, Type::None, kPeerKey)}, {}, {}, {1}, 1},
        NoticeCase{"UnitPassOfEitherSide",
                   {Action(1, Type::PassTurn, kPeerKey, false), Action(2, Type::PassTurn, kOwnKey, false)},
                   {},
                   {"pass 2"},  // the second unit pass replaced the first's pending wait
                   {3, 3},
                   2},
        NoticeCase{"PeerCardThenPeerPass",
                   {Action(1, Type::UseCard, kPeerKey), Action(2, Type::PassTurn, kPeerKey)},
                   {},
                   {"card 1", "pass 2"},
                   {2, 4},
                   2}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

// The 0.2 s count from the moment input is possible again, not from the notice. One second in
// NoTouch runs nothing, 0.1 s in Play is still too short, and 0.1 + 0.2 = 0.3 s in Play is enough.
TEST_F(GameNoticeRouterTest, PeerCardWaitsForTheInputAndThenTwoTenthsOfASecond) {
    mDriver.status = GamePlayStutas::NoTouch;
    ActionNotice(Action(1, Type::UseCard, kPeerKey));
    EXPECT_EQ(mDriver.calls, (std::vector<std::string>{"notice 1"}));  // taken, not executed
    StepSeconds(1.0);
    EXPECT_TRUE(mDriver.Executed().empty());

    mDriver.status = GamePlayStutas::Play;
    StepSeconds(0.1);
    EXPECT_TRUE(mDriver.Executed().empty());
    StepSeconds(0.2);
    EXPECT_EQ(mDriver.Executed(), (std::vector<std::string>{"card 1"}));
}

// The last argument false makes this a unit's pass. The input status stays at Play throughout, so
// only the running attack can hold the pass back during the first second. The own key makes no
// exception: a unit's pass waits on the own side too.
TEST_F(GameNoticeRouterTest, UnitPassWaitsForTheUnitsAttackToEnd) {
    mDriver.runningAIUnitBattle = true;
    ActionNotice(Action(1, Type::PassTurn, kOwnKey, false));
    StepSeconds(1.0);
    EXPECT_TRUE(mDriver.Executed().empty());
    mDriver.runningAIUnitBattle = false;
    StepSeconds(0.3);
    EXPECT_EQ(mDriver.Executed(), (std::vector<std::string>{"pass 1"}));
}

// Action 1 is still waiting for the input when action 2 arrives, so it is dropped and not
// postponed.
TEST_F(GameNoticeRouterTest, NewPeerCardStopsThePendingOne) {
    mDriver.status = GamePlayStutas::NoTouch;
    ActionNotice(Action(1, Type::UseCard, kPeerKey));
    ActionNotice(Action(2, Type::UseCard, kPeerKey));
    mDriver.status = GamePlayStutas::Play;
    // Long enough for a card's wait to run out, so a missing "card 1" means that it was stopped
    // and not that it is late.
    StepSeconds(0.5);
    EXPECT_EQ(mDriver.Executed(), (std::vector<std::string>{"card 2"}));
}

TEST_F(GameNoticeRouterTest, AllCompleteRaisesTheNumberOnceAndEndsATurnOnAPass) {
    mView.calls.clear();
    // A completed card raises the notice number from 0 to 1 and sets the completion time to 0, but
    // its 111 must not reach the driver.
    AllCompleteNotice(1, Type::UseCard, 111);
    EXPECT_EQ(mDriver.lastNoticeNumber, 1);
    EXPECT_EQ(mDriver.lastCompleteActionTime, 0);
    EXPECT_EQ(mDriver.remainPlayTime, 0);  // only a pass moves the turn's end
    EXPECT_EQ(mView.closedPopups,
              std::vector<PVPDisconnectMessageType>{PVPDisconnectMessageType::Other_AnimationSync});

    AllCompleteNotice(2, Type::PassTurn, 222);
    EXPECT_EQ(mDriver.calls, std::vector<std::string>{"EndTurn"});
    EXPECT_EQ(mDriver.remainPlayTime, 222);

    // A marker that differs from the 0 a fresh notice writes. Number 2 is not above the last
    // notice number 2, so the repeat is dropped whole: no second EndTurn, no 333, and the 9 stays.
    mDriver.lastCompleteActionTime = 9;
    AllCompleteNotice(2, Type::PassTurn, 333);  // already
    EXPECT_EQ(mDriver.calls, std::vector<std::string>{"EndTurn"});
    EXPECT_EQ(mDriver.remainPlayTime, 222);
    EXPECT_EQ(mDriver.lastCompleteActionTime, 9);
    EXPECT_TRUE(Log().Contains("OnResponseGamePlayActionCompleteNotice already"));
}

TEST_F(GameNoticeRouterTest, StartNoticeReplacesThePlayersAndStartsTheBattle) {
    // Gives the notice a login record with an empty player list to fill.
    mSession.mGSLogin.emplace();
    GSGameStartNoticePacket start;
    start.mRemainPlayTime = 555;
    start.userlist.resize(2);
    start.userlist[0].usn = kOwnKey;
    start.userlist[0].cardlist.resize(3);
    start.userlist[1].usn = kPeerKey;
    mNotices->OnResponseGameStartNotice({}, Reply(start));
    ASSERT_EQ(mSession.mGSLogin->userlist.size(), 2u);
    EXPECT_EQ(mSession.mGSLogin->userlist[0].cardlist.size(), 3u);
    // Asking with false and the own key gives the player on the other side, so this holds only if
    // both keys arrived in the new list.
    EXPECT_EQ(mSession.mGSLogin->GetPlayerbyTeam(false, kOwnKey)->usn, kPeerKey);
    EXPECT_EQ(mDriver.remainPlayTime, 555);
    EXPECT_EQ(mDriver.calls, std::vector<std::string>{"StartGame"});
    EXPECT_EQ(mView.calls, std::vector<std::string>{"CloseMulliganWindow"});
}

// The notice's key picks the popup: the own key opens My_Disconnect and stores 30 as the driver's
// reconnect time, while the peer's 25 travels only in the popup's remainTime.
TEST_F(GameNoticeRouterTest, NetworkErrorOpensThePopupOfWhoseLinkItIs) {
    const GSNetworkErrorNoticePacket own = NetworkError(kOwnKey, 30);
    mNotices->OnResponseGameNetworkErrorNotice({}, Reply(own));
    const GSNetworkErrorNoticePacket peer = NetworkError(kPeerKey, 25);
    mNotices->OnResponseGameNetworkErrorNotice({}, Reply(peer));
    ASSERT_EQ(mView.openedPopups.size(), 2u);
    EXPECT_EQ(mView.openedPopups[0].disconnectType, PVPDisconnectMessageType::My_Disconnect);
    EXPECT_EQ(mView.openedPopups[1].disconnectType, PVPDisconnectMessageType::Other_Disconnect);
    EXPECT_EQ(mView.openedPopups[1].remainTime, 25);
    EXPECT_EQ(mDriver.reconnectVaildTime, 30);  // only the own error sets it
    EXPECT_TRUE(mDriver.networkError);

    // After game over the same notice works the other way round: it clears the error state and
    // closes the popups of both sides, and no third popup is opened.
    mDriver.gameOver = true;
    mNotices->OnResponseGameNetworkErrorNotice({}, Reply(peer));
    EXPECT_FALSE(mDriver.networkError);
    EXPECT_EQ(mView.openedPopups.size(), 2u);
    EXPECT_EQ(mView.closedPopups,
              (std::vector<PVPDisconnectMessageType>{PVPDisconnectMessageType::My_Disconnect,
                                                     PVPDisconnectMessageType::Other_Disconnect}));
}

struct ResolvedCase {
    const char* name;
    std::int64_t errorUserKey;
    // Decides a loss for the own key only: 0 loses there, while the peer's row also has 0 and
    // resumes.
    std::int64_t reConnectVaildTime;
    // Measured against the driver's last number, which the test sets to 5. For the own key 7 is
    // ahead and asks for the missed actions, while 5 is in step and does not.
    std::int32_t serverActionNum;
    bool lost;
    bool asksForMissedActions;
};

class ResolvedTableTest : public GameNoticeRouterTest, public ::testing::WithParamInterface<ResolvedCase> {};

TEST_P(ResolvedTableTest, LosesOrCatchesUpOrResumes) {
    const ResolvedCase& c = GetParam();
    mDriver.lastNumber = 5;
    // Starts from an interrupted battle, so a false value afterwards shows that the handler really
    // resumed it.
    mDriver.networkError = true;
    mView.hudShown = true;
    GSNetworkErrorResolvedNoticePacket resolved;
    resolved.errorUserKey = c.errorUserKey;
    resolved.reConnectVaildTime = c.reConnectVaildTime;
    resolved.remainPlayTime = 777;
    resolved.serverActionNum = c.serverActionNum;
    mNotices->OnResponseGameNetworkErrorResolvedNotice({}, Reply(resolved));

    // The empty check must come first, because back() on an empty vector is undefined.
    const bool ended = !mDriver.calls.empty() && mDriver.calls.back() == "MyDisconnectEndGame";
    EXPECT_EQ(ended, c.lost);
    const auto syncs = QueuedBodies<GQGamePlayActionSyncPacket>();
    ASSERT_EQ(syncs.size(), c.asksForMissedActions ? 1u : 0u);
    if (c.asksForMissedActions) {
        // The request names the client's own last number, 5, and not the server's 7, so the server
        // can tell where the gap begins.
        EXPECT_EQ(syncs[0].LastActionCompleteNumber, 5);
    }
    EXPECT_EQ(mDriver.networkError, c.lost);  // a lost battle stops before the resume
    EXPECT_EQ(mDriver.remainPlayTime, c.lost ? 0 : 777);
    // The 42 is the recording driver's fixed answer for the remaining turn time. A lost battle
    // must leave the countdown alone.
    EXPECT_EQ(mView.calls,
              c.lost ? std::vector<std::string>{} : std::vector<std::string>{"RestartTurnCountdown 42"});
    // The popup of the side named in the notice is closed in every row, the lost one included.
    const PVPDisconnectMessageType closed = c.errorUserKey == kOwnKey
                                                ? PVPDisconnectMessageType::My_Disconnect
                                                : PVPDisconnectMessageType::Other_Disconnect;
    EXPECT_EQ(mView.closedPopups, std::vector<PVPDisconnectMessageType>{closed});
}

// The first row has server number 9, ahead of 5, and still expects no sync request: the loss is
// decided before the numbers matter. The last row has the same 0 and 9 under the peer's key and
// does neither, as both checks concern the own link.
INSTANTIATE_TEST_SUITE_P(
    Notices, ResolvedTableTest,
    ::testing::Values(ResolvedCase{"OwnWithNoTimeLeftLoses", kOwnKey, 0, 9, true, false},
                      ResolvedCase{"OwnBehindAsksForTheMissedActions", kOwnKey, 20, 7, false, true},
                      ResolvedCase{"OwnInStepResumes", kOwnKey, 20, 5, false, false},
                      ResolvedCase{"PeersResumes", kPeerKey, 0, 9, false, false}),
    [](const ::testing::TestParamInfo<ResolvedCase>& info) { return std::string(info.param.name); });

// The calls are compared as whole lists, so a second end of the battle would fail the test as
// surely as a missing one.
TEST_F(GameNoticeRouterTest, GameEndNoticeEndsTheBattleOnceByWhoLeft) {
    GameEnd(1, kPeerKey);
    EXPECT_TRUE(mDriver.calls.empty());  // a non-zero result does nothing
    EXPECT_TRUE(mView.calls.empty());

    GameEnd(0, kPeerKey);
    EXPECT_EQ(mDriver.calls, std::vector<std::string>{"EndGame 4"});  // Disconnet_WIN, not an escape

    // The own key ends through the driver's own-disconnection end, which sets game over.
    mDriver.calls.clear();
    GameEnd(0, kOwnKey);
    EXPECT_EQ(mDriver.calls, std::vector<std::string>{"MyDisconnectEndGame"});
    EXPECT_TRUE(mSwitches.empty());  // the driver switches back itself
}

TEST_F(GameNoticeRouterTest, SyncErrorGoesBackToTheWebServerAndLeavesByItsDialog) {
    GSDataSyncErrorNoticePacket syncError;
    syncError.todaySyncErrorCount = 2;
    syncError.pvpModeEntryTimeLimit = 1'800'003'600;
    mNotices->OnResponseDataSyncErrorNotice({}, Reply(syncError));
    EXPECT_TRUE(Wrote("SetPVPModeEntryTimeLimit"));
    // Exactly one switch, back to the web server. The fixture's callback also applies it to the
    // connection, which began in game mode; hence the check below.
    EXPECT_EQ(mSwitches, std::vector<bool>{false});
    EXPECT_FALSE(mConnection->IsGameMode());
    EXPECT_EQ(mView.closedPopups,
              std::vector<PVPDisconnectMessageType>{PVPDisconnectMessageType::Other_AnimationSync});
    ASSERT_EQ(mPresenter.dialogs.size(), 1u);
    EXPECT_EQ(mPresenter.dialogs[0].buttons, NetworkDialogButtons::ButtonOne);
    EXPECT_EQ(mPresenter.dialogs[0].description, GameTableManager::GetText(GameNoticeRouter::kSyncErrorText));
}

// Three notices give three dialogs: 0 from the first explosion, 1 from the refused packet and 2
// from the second explosion. Only the two explosions switch the socket.
TEST_F(GameNoticeRouterTest, RoomExplosionLeavesTheBattleOrGoesToTheLobbyByItsDialog) {
    mNotices->OnResponseGameRoomExplodeNotice({}, Reply(GSGameRoomExplodeNotice{}));
    mPlay.inBattleStage = true;
    mNotices->OnResponseGameRoomExplodeNotice({}, Reply(GSGameRoomExplodeNotice{}, 1004));  // changes nothing
    mNotices->OnResponseGameRoomExplodeNotice({}, Reply(GSGameRoomExplodeNotice{}));
    EXPECT_EQ(mSwitches, (std::vector<bool>{false, false}));
    ASSERT_EQ(mPresenter.dialogs.size(), 3u);  // the second is the pipeline's dialog for code 1004
    EXPECT_EQ(mPresenter.dialogs[0].description, GameTableManager::GetText(GameNoticeRouter::kRoomExplodeText));

    // Dialog 0 was opened outside a battle and dialog 2 inside one. The flag is put back to the
    // matching value before each press, so the expected exit is the same whether it is read on
    // opening or on pressing.
    mPlay.inBattleStage = false;
    mPresenter.Press(0);
    EXPECT_EQ(mPlay.lobbyVisits, 1);
    mPlay.inBattleStage = true;
    mPresenter.Press(2);
    EXPECT_EQ(mPlay.battlesLeft, 1);
}

TEST_F(GameNoticeRouterTest, ReConfirmNoticeKeepsTheCompletionForTheDriversReConfirm) {
    GSDataSyncErrorReConfirmNoticePacket notice;
    notice.gamePlayActionCompleteData = {8, Type::UseCard, 0};
    mNotices->OnResponseDataSyncErrorReConfirmNotice({}, Reply(notice));
    EXPECT_EQ(mDriver.calls, std::vector<std::string>{"sendGameDataSyncReconfirm"});
    ASSERT_EQ(mView.openedPopups.size(), 1u);
    EXPECT_EQ(mView.openedPopups[0].disconnectType, PVPDisconnectMessageType::Other_AnimationSync);

    // The recording driver only notes the reconfirm call, so the test makes the request in its
    // place. The packet joins the completion kept from the notice, number 8, with the driver's
    // sync value. That value is set after the notice arrived, so 4321 shows it is read when the
    // request is built.
    mDriver.syncData = 4321;
    mGameServer->RequestGameDataSyncReConfirm(nullptr);
    const auto sent = QueuedBodies<GQGameDataSyncReConfirmPacket>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].gamePlayActionCompleteData.mActionNum, 8);
    EXPECT_EQ(sent[0].syncDataValue, 4321);
}

}  // namespace
}  // namespace nettest
