/*
 * Plays online battles against the in-process game server, disturbs the link in one chosen way and
 * checks what the driver and the view make of it. The fixtures write their time limits into the
 * configuration in their constructors, before a test body enters its battle. Tests then switch the
 * server's behaviour (unanswered pings, a silent peer, a failing result) or call its notices, and
 * step frames to move time. The server clock counts whole seconds, so expected durations are exact
 * integers, while the steps around them are fractions chosen to fall on one side of a second.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "battle/BattleStateHash.h"
#include "battle/BoardUnitBase.h"
#include "tables/GameTableManager.h"
#include "tests/battle/online/OnlineTestFixture.h"

using namespace online_test;

namespace {

// Writes the limits as text in seconds. The detection limits are a few seconds long, so an outage
// shows up within a short run of frames.
class LinkWatchTest : public OnlineFixture {
protected:
    LinkWatchTest() {
        conf["unstableDetectTime"] = "3";
        conf["disconnectDetectTime"] = "5";
        conf["syncRetryTime"] = "3";
    }

    // The link watch runs from the mulligan on; these tests start at the first local turn.
    void EnterWatchedBattle() {
        EnterOnline();
        ASSERT_TRUE(StepFramesUntil([this] { return IsLocalTurn(); }, 10));
        // More than one ping shows that the watch is already running, and the absence of an error
        // means that one raised later comes from what the test does next.
        ASSERT_GT(gameServer->pings, 1);
        ASSERT_FALSE(driver->GetCheckLocalNetworkErrorState());
    }

    // Server seconds at which the local link error was raised; -1 when it was not within the time.
    std::int64_t StopAnsweringUntilLocalError(double maxSeconds = 20) {
        gameServer->answerPings = false;
        // The wait ends on the frame that raises the error, so the clock read below gives the
        // second of the raise itself. Server times are large positive numbers, which keeps -1
        // distinct from them; callers check for it before doing arithmetic.
        if (!StepFramesUntil([this] { return driver->GetCheckLocalNetworkErrorState(); }, maxSeconds)) {
            return -1;
        }
        return gameServer->Now();
    }
};

struct DetectionCase {
    int unstableDetectTime;
    int disconnectDetectTime;
    std::int64_t detectedAfter;
};

// GoogleTest finds this by argument type and prints it for a failing parameter instead of raw
// bytes, so it has to stay in the namespace of its type.
void PrintTo(const DetectionCase& c, std::ostream* os) {
    *os << "unstable " << c.unstableDetectTime << " s, disconnect " << c.disconnectDetectTime << " s";
}

class LinkDetectionTest : public LinkWatchTest, public ::testing::WithParamInterface<DetectionCase> {
protected:
    // The base constructor has already written 3 and 5. These values replace them, still ahead of
    // the battle.
    LinkDetectionTest() {
        conf["unstableDetectTime"] = std::to_string(GetParam().unstableDetectTime);
        conf["disconnectDetectTime"] = std::to_string(GetParam().disconnectDetectTime);
    }
};

TEST_P(LinkDetectionTest, LocalErrorIsRaisedAfterTheShorterOfTheTwoLimits) {
    EnterWatchedBattle();
    // Read before the pings go unanswered: the limits count from the last answer, not from the
    // moment the answers stop.
    const std::int64_t lastAnswer = gameServer->lastPingAnswer;
    const std::int64_t raisedAt = StopAnsweringUntilLocalError();
    ASSERT_GE(raisedAt, 0);
    EXPECT_EQ(raisedAt - lastAnswer, GetParam().detectedAfter);
    EXPECT_TRUE(Log().Contains("[CheckPing]  SetCheckLocalNetworkErrorState"));
    ASSERT_FALSE(onlineView->openedPopups.empty());
    const UIInfoDisconnectMessageData& popup = onlineView->openedPopups.back();
    EXPECT_EQ(popup.disconnectType, PVPDisconnectMessageType::My_Disconnect);
    EXPECT_EQ(popup.userKey, driver_test::kUserKey);
    // The countdown shown to the player comes from the configured reconnect time, not from the
    // limit that raised the error.
    EXPECT_EQ(popup.remainTime, BattleTables::GetSystemConf().reconnectExpireTime);
}

// In the first case the unstable limit of 3 s is the shorter and trips when 3 s have passed. In
// the second the disconnect limit of 5 s comes before the 10 s one and trips at 6, the first whole
// second beyond it. The two limits thus differ in whether the exact second counts.
INSTANTIATE_TEST_SUITE_P(Limits, LinkDetectionTest,
                         ::testing::Values(DetectionCase{3, 5, 3}, DetectionCase{10, 5, 6}));

TEST_F(LinkWatchTest, PlayTimeIsExtendedByTheLocalOutage) {
    EnterWatchedBattle();
    // This is a point in time that gets moved, not a count running down, so it can be compared
    // after the outage without allowing for the seconds in between.
    const std::int64_t deadline = driver->GetRemainPlayTime();
    const std::int64_t raisedAt = StopAnsweringUntilLocalError();
    ASSERT_GE(raisedAt, 0);
    EXPECT_EQ(driver->GetCheckLocalNetworkErrorStateTime(), raisedAt);

    // Stopping just short of 7 s leaves time for a ping to be answered and the error to clear
    // while the whole-second clock reads 7 past the raise. The deadline grows by those 7 s; the
    // silence before the error was raised is not added.
    StepSeconds(6.9);
    gameServer->answerPings = true;
    ASSERT_TRUE(StepFramesUntil([this] { return !driver->GetCheckLocalNetworkErrorState(); }, 2));
    EXPECT_EQ(gameServer->Now() - raisedAt, 7);
    EXPECT_EQ(driver->GetRemainPlayTime(), deadline + 7);
    EXPECT_EQ(onlineView->closedPopups.back(), PVPDisconnectMessageType::My_Disconnect);
}

// The silence of a paused client counts as lag: with no ping sent there is no answer, and 5 s
// exceed the 3 s limit. Resuming has to bring the pings back, because the error clears on an
// answer.
TEST_F(LinkWatchTest, NoPingIsSentWhilePausedButTheLagTestStillRuns) {
    EnterWatchedBattle();
    driver->PauseGame(true);
    const int pings = gameServer->pings;
    StepSeconds(5);
    EXPECT_EQ(gameServer->pings, pings);
    EXPECT_TRUE(driver->GetCheckLocalNetworkErrorState());

    driver->PauseGame(false);
    ASSERT_TRUE(StepFramesUntil([this] { return !driver->GetCheckLocalNetworkErrorState(); }, 2));
}

TEST_F(LinkWatchTest, APeerLateWithItsCompletionOpensTheAnimationSyncPopup) {
    // Set before the battle is entered, so the peer reports nothing complete from the first action
    // on.
    gameServer->peerCompletes = false;
    EnterWatchedBattle();
    driver->SendTurnEnd(driver->GetCurrentPlayer());
    // The time is 0 while no report is being watched, so a positive value marks the moment the
    // client reported its turn end.
    ASSERT_TRUE(StepFramesUntil([this] { return driver->GetLastCompleteActionTime() > 0; }, 3));
    const std::int64_t reportedAt = driver->GetLastCompleteActionTime();

    ASSERT_TRUE(StepFramesUntil([this] { return !onlineView->openedPopups.empty(); }, 8));
    EXPECT_EQ(gameServer->Now() - reportedAt, 5);
    const UIInfoDisconnectMessageData& popup = onlineView->openedPopups.back();
    EXPECT_EQ(popup.disconnectType, PVPDisconnectMessageType::Other_AnimationSync);
    // Unlike the local disconnect popup, this one names no user and carries no countdown.
    EXPECT_EQ(popup.userKey, 0);
    EXPECT_EQ(popup.remainTime, 0);
    // The watch rearms only with a new report.
    EXPECT_EQ(driver->GetLastCompleteActionTime(), 0);
    StepSeconds(8);
    EXPECT_EQ(onlineView->openedPopups.size(), 1u);
}

// The loss is decided on the client, so the result window has to open without the server being
// asked. The end must also hold: a later call to end the battle, even with a win, changes nothing.
TEST_F(LinkWatchTest, LosingTheLocalLinkEndsAsALossWithoutAResult) {
    EnterWatchedBattle();
    driver->MyDisconnectEndGame();

    EXPECT_TRUE(driver->GetGameOver());
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::NoTouch);
    ASSERT_EQ(onlineView->resultWindows.size(), 1u);
    EXPECT_EQ(onlineView->resultWindows[0].result, GameResultType::LOSE);
    EXPECT_EQ(onlineView->resultWindows[0].stageIndex, GameTableManager::Instance().GetModeFirstStageIndex(
                                                           static_cast<std::int32_t>(StageModeType::PVE)));
    EXPECT_EQ(client->socketSwitches, std::vector<bool>{false});

    // Nothing after the end: no second result, no ping, no result request.
    const int pings = gameServer->pings;
    driver->MyDisconnectEndGame();
    driver->EndGame(GameResultType::WIN);
    StepSeconds(3);
    EXPECT_EQ(onlineView->resultWindows.size(), 1u);
    EXPECT_TRUE(gameServer->results.empty());
    EXPECT_EQ(gameServer->pings, pings);
}

TEST_F(LinkWatchTest, AFailedResultSwitchesBackToTheWebServerAndLeavesAfterTheErrorPopup) {
    EnterWatchedBattle();
    gameServer->resultCode = 5001;
    driver->EndGame(GameResultType::WIN);
    // The request and its answer each need a frame to cross the wire.
    StepFrames(2);
    EXPECT_EQ(gameServer->results, std::vector<GameResultType>{GameResultType::WIN});
    EXPECT_EQ(client->socketSwitches, std::vector<bool>{false});
    EXPECT_EQ(onlineView->errorPopups, std::vector<std::int32_t>{5001});
    // The failed result still leaves the battle, and does so once.
    EXPECT_EQ(client->battlesLeft, 1);
}

TEST_F(LinkWatchTest, AServerReportedErrorHoldsUnitTurnsUntilItIsCleared) {
    EnterOnline(ComputerOnBothSides());
    // The current turn can belong to a side or to a unit on the board; the cast yields null for
    // anything but a board unit.
    const auto unitHoldsTheTurn = [this] {
        return dynamic_cast<BoardUnitBase*>(driver->GetUnitBaseManager()->GetCurrentTurnBase()) != nullptr;
    };
    // The error comes as a unit's turn opens.
    ASSERT_TRUE(StepFramesUntil(unitHoldsTheTurn, 120));
    driver->SetNetworkErrorState(true);
    EXPECT_EQ(driver->GetTurnOverRemainTime(true), 1);
    const UnitBase* held = driver->GetUnitBaseManager()->GetCurrentTurnBase();
    const std::size_t notices = gameServer->takenNotices.size();
    // The hash covers battle changes that neither the turn holder nor the count of notices would
    // show.
    const std::uint64_t state = BattleStateHash::Compute(*driver);

    StepSeconds(10);
    EXPECT_EQ(driver->GetUnitBaseManager()->GetCurrentTurnBase(), held);
    EXPECT_EQ(gameServer->takenNotices.size(), notices);
    EXPECT_EQ(BattleStateHash::Compute(*driver), state);

    driver->SetNetworkErrorState(false);
    // The held turn is compared by address alone, so it does not matter what becomes of the unit
    // once its turn has passed.
    EXPECT_TRUE(
        StepFramesUntil([&] { return driver->GetUnitBaseManager()->GetCurrentTurnBase() != held; }, 30));
}

TEST_F(LinkWatchTest, TheServersNetworkNoticesHoldTheBattleAndEndItWhenTheOwnLinkIsGone) {
    EnterWatchedBattle();
    gameServer->NoticeNetworkError(kPeerKey, 30);
    EXPECT_TRUE(driver->GetNetworkErrorState());
    // For the peer's lost link the driver is expected to use the configured reconnect time; for
    // the own link, below, the 20 s of the notice.
    EXPECT_EQ(driver->GetReconnectVaildTime(), BattleTables::GetSystemConf().reconnectExpireTime);
    // The play time travels as a point on the server clock, so 45 s ahead of now reads as 45 s
    // remaining.
    gameServer->NoticeNetworkErrorResolved(kPeerKey, 30, gameServer->Now() + 45);
    EXPECT_FALSE(driver->GetNetworkErrorState());
    EXPECT_EQ(driver->GetTurnOverRemainTime(true), 45);

    gameServer->NoticeNetworkError(driver_test::kUserKey, 20);
    EXPECT_EQ(driver->GetReconnectVaildTime(), 20);
    // A reconnect time of 0 for the own user means that the link is gone for good. The battle ends
    // as a loss although the play time given still lies 45 s ahead.
    gameServer->NoticeNetworkErrorResolved(driver_test::kUserKey, 0, gameServer->Now() + 45);
    EXPECT_TRUE(driver->GetGameOver());
    ASSERT_EQ(onlineView->resultWindows.size(), 1u);
    EXPECT_EQ(onlineView->resultWindows[0].result, GameResultType::LOSE);
    StepFrames(2);
    EXPECT_TRUE(gameServer->results.empty());
}

// A second request restarts the wait instead of adding to it. The first comes at 0 s and the
// second at 1 s, so with a retry time of 3 s the message is due at 4 s: nothing has left at 3.9 s,
// and exactly one has arrived at 4.1 s.
TEST_F(LinkWatchTest, SyncReconfirmIsSentOnceAfterTheRetryTime) {
    EnterWatchedBattle();
    driver->sendGameDataSyncReconfirm();
    StepSeconds(1);
    driver->sendGameDataSyncReconfirm();
    StepSeconds(2.9);
    EXPECT_TRUE(gameServer->syncReconfirms.empty());
    StepSeconds(0.2);
    ASSERT_EQ(gameServer->syncReconfirms.size(), 1u);
    EXPECT_EQ(gameServer->syncReconfirms[0], driver->GetUnitBaseManager()->GetAllUnitSyncData());
}

struct SeasonCase {
    std::int64_t settlementMinutesAway;
    bool noticeShown;
};

void PrintTo(const SeasonCase& c, std::ostream* os) {
    *os << "settlement in " << c.settlementMinutesAway << " min";
}

class SeasonEndNoticeTest : public LinkWatchTest, public ::testing::WithParamInterface<SeasonCase> {
protected:
    SeasonEndNoticeTest() { conf["seasonRewanoticeTimeToSeasonClose"] = "15"; }
};

TEST_P(SeasonEndNoticeTest, IsShownWhenTheSettlementIsWithinHalfAnHourOfTheNoticeTime) {
    // Has to be set before the battle is entered, where the notice is scheduled or left out.
    userState->seasonCalculateTime = gameServer->Now() + GetParam().settlementMinutesAway * 60;
    EnterOnline();
    if (!GetParam().noticeShown) {
        // The check is looked up by its name, so the string has to match the scheduled method.
        EXPECT_FALSE(driver->IsInvoking("CheckSeasonEndNotice"));
        return;
    }
    // The notice falls 15 minutes before the settlement. At 20 minutes away that is 5 minutes, or
    // 300 s: no toast after 299 s, one after 301 s. At 50 minutes away it would be 35 minutes off,
    // beyond the half hour, so nothing is scheduled.
    const std::int64_t delay = (GetParam().settlementMinutesAway - 15) * 60;
    StepSeconds(static_cast<double>(delay) - 1);
    EXPECT_TRUE(onlineView->systemToasts.empty());
    StepSeconds(2);
    ASSERT_EQ(onlineView->systemToasts.size(), 1u);
    EXPECT_EQ(onlineView->systemToasts[0].text, "Available in 15 min");
    EXPECT_EQ(onlineView->systemToasts[0].startDelay, 5.0f);
    EXPECT_EQ(onlineView->systemToasts[0].seconds, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Settlement, SeasonEndNoticeTest,
                         ::testing::Values(SeasonCase{20, true}, SeasonCase{50, false}));

}  // namespace
