/*
 * Drives an online match against an in-process game server and checks how numbered battle actions
 * are sent, executed, reported and closed. A notice raises the driver's last executed number, the
 * action runs, the client reports a completion, and a later notice says that all peers are done.
 * The tests read these stages from client->sentActions, gameServer->takenNotices,
 * gameServer->completions and the driver's two counters. Numbers run on through a match, so a test
 * that first passes the local turn has used up number 1 and meets the peer's action as number 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "net/ActionSyncWaits.h"
#include "tests/battle/online/OnlineTestFixture.h"

using namespace online_test;

namespace {

constexpr std::int64_t kScout = 2001;  // cost 1: playable on either side's first turn

class ActionSyncTest : public OnlineFixture {
protected:
    // Online, both sides wait for moves of the test; the local side moves first.
    void EnterFirstLocalTurn() {
        EnterOnline();
        ASSERT_TRUE(StepFramesUntil([this] { return IsLocalTurn(); }, 10));
    }

    // Returns the first match in hand order, or null when the side holds no such card.
    RuntimeCardPtr HandCard(Duelframe::Player& side, std::int64_t cardIndex) {
        for (const RuntimeCardPtr& card : side.GetZone(CardZoneType::Hand)->GetCards()) {
            if (card->cardIndex == cardIndex) {
                return card;
            }
        }
        return nullptr;
    }

    // Builds the action for either side: the slot is looked up on the half of the board that
    // side.isMyteam names, so the same helper serves the local play and the peer's. The action
    // number is not settled here; SendPeerAction overwrites it for a peer.
    GamePlayActionData ScoutPlay(Duelframe::Player& side) {
        const RuntimeCardPtr card = HandCard(side, kScout);
        EXPECT_TRUE(card);
        BoardSlot* slot = driver->GetTouchPointManager().FindTouchPoint(InGameTouchPointAreaType::Unit_Slot,
                                                                        side.isMyteam, 1);
        return driver->MakePlayCardAction(side, *card, *slot);
    }

    bool InHand(Duelframe::Player& side, std::int32_t instanceId) {
        return side.FindHandCardByInstanceId(instanceId) != nullptr;
    }

    // The pass itself is action 1, with its own notice and completion. Tests that call this
    // therefore expect two entries in completions once the peer's action is done.
    void PassLocalTurnToPeer() {
        driver->SendTurnEnd(&Local());
        ASSERT_TRUE(StepFramesUntil([this] { return IsPeerTurn(); }, 20));
    }
};

TEST_F(ActionSyncTest, OwnCardRunsWhenItsNoticeReturnsAndIsReportedWithTheSyncValueAfterIt) {
    EnterFirstLocalTurn();
    // Read before the request, because the action carries the value of the board as it was before
    // the card is played, while the completion carries the value after it.
    const std::int64_t syncBefore = driver->GetUnitBaseManager()->GetAllUnitSyncData();
    const GamePlayActionData play = ScoutPlay(Local());
    driver->RequestGamePlayAction(play);

    ASSERT_EQ(client->sentActions.size(), 1u);
    EXPECT_EQ(client->sentActions[0].mActionNum, 1);
    EXPECT_EQ(client->sentActions[0].syncDataValue, syncBefore);
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::NoTouch);
    // Sending is not executing.
    EXPECT_TRUE(InHand(Local(), play.mCardInstantID));

    // Taking the notice raises the executed number at once; the completion follows later, which is
    // why the two are waited for separately.
    ASSERT_TRUE(StepFramesUntil([this] { return !gameServer->takenNotices.empty(); }, 1));
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 1);
    ASSERT_TRUE(StepFramesUntil([this] { return !gameServer->completions.empty(); }, 5));
    const CompletionReport report = gameServer->completions[0];
    EXPECT_EQ(report.mActionNum, 1);
    EXPECT_EQ(report.mActionType, GamePlayActionType::UseCard);
    EXPECT_EQ(report.syncDataValue, driver->GetUnitBaseManager()->GetAllUnitSyncData());
    EXPECT_NE(report.syncDataValue, syncBefore);
    EXPECT_FALSE(InHand(Local(), play.mCardInstantID));

    ASSERT_TRUE(StepFramesUntil([this] { return driver->GetLastCompleteActionNoticeNumber() == 1; }, 1));
    // The stored notice action is cleared once the all-complete notice has come, and only then is
    // input expected to open again.
    EXPECT_FALSE(driver->GetNoticeGamePlayActionData());
    EXPECT_TRUE(StepFramesUntil([this] { return driver->CheckValidGamePlayStatus(); }, 1));
}

TEST_F(ActionSyncTest, NoticesNotAboveTheLastExecutedNumberAreIgnored) {
    EnterFirstLocalTurn();
    driver->RequestGamePlayAction(ScoutPlay(Local()));
    ASSERT_TRUE(StepFramesUntil([this] { return driver->GetLastCompleteActionNoticeNumber() == 1; }, 5));
    const std::int32_t boardCount = Count(Local(), CardZoneType::Board);

    // A copy of a real notice, sent first with its own number 1 and then with 0. The last executed
    // number is 1, so both fail the "above the last" check and must leave no trace.
    GamePlayActionData repeated = gameServer->takenNotices[0];
    gameServer->NoticeAction(repeated);
    repeated.mActionNum = 0;
    gameServer->NoticeAction(repeated);
    StepSeconds(2);

    EXPECT_EQ(gameServer->takenNotices.size(), 1u);
    EXPECT_EQ(gameServer->completions.size(), 1u);
    EXPECT_EQ(Count(Local(), CardZoneType::Board), boardCount);
    // Both counters only go up: setting 0 over 1 leaves 1. A late or repeated message could
    // otherwise reopen numbers that are already done.
    driver->SetLastCompleteActionNumber(0);
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 1);
    driver->SetLastCompleteActionNoticeNumber(0);
    EXPECT_EQ(driver->GetLastCompleteActionNoticeNumber(), 1);
}

TEST_F(ActionSyncTest, OwnActionLeavesOnlyOnceEveryPeerCompletedThePreviousOne) {
    // Keeps action 1 open: the local client reports it, but no all-complete notice follows until
    // the test calls CompleteOnPeer.
    gameServer->peerCompletes = false;
    EnterFirstLocalTurn();
    driver->RequestGamePlayAction(ScoutPlay(Local()));
    ASSERT_TRUE(StepFramesUntil([this] { return !gameServer->completions.empty(); }, 5));

    driver->SendTurnEnd(&Local());
    // A second request while the pass is on its way counts for nothing.
    driver->SendTurnEnd(&Local());
    // The pass is counted in sentActions as soon as it is requested, yet it has not reached the
    // server. It needs a complete notice number of 1, and that is still 0, so takenNotices stays
    // at 1 through the three seconds below.
    ASSERT_EQ(client->sentActions.size(), 2u);
    const GamePlayActionData pass = client->sentActions[1];
    EXPECT_EQ(pass.mActionNum, 2);
    EXPECT_EQ(pass.mActionType, GamePlayActionType::PassTurn);
    EXPECT_TRUE(pass.misPlayerPassTurn);
    EXPECT_EQ(pass.mPlayerUserKey, driver_test::kUserKey);
    StepSeconds(3);
    EXPECT_EQ(gameServer->takenNotices.size(), 1u);

    // Settles action 1, which raises the complete notice number to 1 and so releases the waiting
    // action 2.
    gameServer->CompleteOnPeer(1);
    ASSERT_TRUE(StepFramesUntil([this] { return gameServer->completions.size() == 2; }, 3));
    EXPECT_EQ(gameServer->completions[1].mActionType, GamePlayActionType::PassTurn);
    // The pass is executed and reported, but the turn ends only when every peer has completed it.
    StepSeconds(3);
    EXPECT_EQ(driver->GetUnitBaseManager()->GetCurrentTurnBase(), &Local());

    gameServer->CompleteOnPeer(2);
    ASSERT_TRUE(StepFramesUntil([this] { return driver->GetLastCompleteActionNoticeNumber() == 2; }, 1));
    // The next turn's play time comes with the notice.
    EXPECT_EQ(driver->GetRemainPlayTime(), gameServer->Now() + gameServer->playTimeSeconds);
    EXPECT_TRUE(StepFramesUntil([this] { return IsPeerTurn(); }, 20));
}

TEST_F(ActionSyncTest, PeerCardWaitsForInputAndAFifthOfASecondMore) {
    EnterFirstLocalTurn();
    PassLocalTurnToPeer();
    // Closes the input again after the turn change, so that the peer's card has something to wait
    // for.
    driver->SetGamePlayStatus(GamePlayStutas::NoTouch, 0, false);
    const GamePlayActionData play = ScoutPlay(Computer());
    gameServer->SendPeerAction(play);

    const auto onBoard = [this] { return Count(Computer(), CardZoneType::Board); };
    StepSeconds(2);
    // The number goes up when the notice is taken, not when the card is played, so 2 here does not
    // mean that anything is on the board yet.
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 2);
    EXPECT_EQ(onBoard(), 0);
    driver->SetGamePlayStatus(GamePlayStutas::Play, 0, false);
    // Eleven frames must still fall inside the 0.2 s delay, and the next check grants only 0.05 s
    // more. Together they pin the delay from both sides, so a change of frame length or of
    // kPeerActionDelay needs new figures here.
    StepFrames(11);
    EXPECT_EQ(onBoard(), 0);
    EXPECT_TRUE(StepFramesUntil([&onBoard] { return onBoard() == 1; }, 0.05));
    // Both clients report the peer's action complete.
    ASSERT_TRUE(StepFramesUntil([this] { return gameServer->completions.size() == 2; }, 5));
    EXPECT_EQ(gameServer->completions[1].mActionNum, 2);
}

TEST_F(ActionSyncTest, ADroppedPeerCardStillHandsInputBackAndIsReportedComplete) {
    EnterFirstLocalTurn();
    PassLocalTurnToPeer();
    GamePlayActionData play = ScoutPlay(Computer());
    // No card in the hand answers to this id, so nothing can be played. The action must still be
    // completed, since the next own action waits for the complete notice of the one before it.
    play.mCardInstantID = -1;
    gameServer->SendPeerAction(play);

    ASSERT_TRUE(StepFramesUntil([this] { return gameServer->completions.size() == 2; }, 2));
    EXPECT_EQ(gameServer->completions[1].mActionNum, 2);
    EXPECT_EQ(Count(Computer(), CardZoneType::Board), 0);
    EXPECT_TRUE(StepFramesUntil([this] { return driver->GetLastCompleteActionNoticeNumber() == 2; }, 1));
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
}

TEST_F(ActionSyncTest, UnitPhaseEndWaitsUntilTheUnitBattleIsOver) {
    EnterFirstLocalTurn();
    PassLocalTurnToPeer();
    // Set before the peer's pass arrives, because the relay's wait ends as soon as it sees no unit
    // battle running.
    driver->SetRunningAIUnitBattleStatus(true);
    GamePlayActionData unitPass;
    unitPass.mActionType = GamePlayActionType::PassTurn;
    // False marks the end of a unit phase, not of a player's turn, and sends the action down the
    // wait that ignores the input status.
    unitPass.misPlayerPassTurn = false;
    unitPass.mPlayerUserKey = kPeerKey;
    gameServer->SendPeerAction(unitPass);

    StepSeconds(2);
    // Two notices are taken, the local pass and this one, but only the local pass is reported
    // while the unit battle runs.
    ASSERT_EQ(gameServer->takenNotices.size(), 2u);
    EXPECT_EQ(gameServer->completions.size(), 1u);
    driver->SetRunningAIUnitBattleStatus(false);
    // The report comes after the relay's 0.2 s and the driver's own pass delay. The checks allow
    // from 0.05 s before this sum to 0.15 s after it.
    const float reported = BattleTables::GetSystemConf().passTurnDelay + ActionSyncWaits::kPeerActionDelay;
    StepSeconds(reported - 0.05);
    EXPECT_EQ(gameServer->completions.size(), 1u);
    ASSERT_TRUE(StepFramesUntil([this] { return gameServer->completions.size() == 2; }, 0.2));
    EXPECT_EQ(gameServer->completions[1].mActionType, GamePlayActionType::PassTurn);
}

TEST_F(ActionSyncTest, InputGateClosesWithThePlayTimeAndBehindPopups) {
    EnterFirstLocalTurn();
    EXPECT_TRUE(driver->CheckValidGamePlayStatus());
    EXPECT_TRUE(driver->CheckPopup());
    onlineView->popupOpen = true;
    EXPECT_FALSE(driver->CheckPopup());

    // A deadline equal to the present time counts as run out, so the gate closes without stepping
    // a frame.
    driver->SetRemainPlayTime(gameServer->Now());
    EXPECT_FALSE(driver->CheckValidGamePlayStatus());
    // With a card selected and a slot clicked, a play would normally be requested; an empty
    // sentActions shows that the click was stopped before that.
    Local().SelectCard(HandCard(Local(), kScout));
    driver->onClickTouchPoint(
        *driver->GetTouchPointManager().FindTouchPoint(InGameTouchPointAreaType::Unit_Slot, true, 1),
        nullptr);
    EXPECT_TRUE(client->sentActions.empty());
}

TEST_F(ActionSyncTest, PlayTimeOverPassesTheTurnTwoSecondsAfterTheRunningActionEnds) {
    EnterFirstLocalTurn();
    driver->RequestGamePlayAction(ScoutPlay(Local()));
    // The time runs out while the card is still being played. The pass must not cut into that
    // action; its two seconds count from the return to Play.
    driver->SetRemainPlayTime(gameServer->Now());
    ASSERT_TRUE(StepFramesUntil([this] { return driver->GetGamePlayStatus() == GamePlayStutas::Play; }, 5));
    // Counted after the card has finished, so its own send is not mistaken for the pass.
    const std::size_t sentBefore = client->sentActions.size();

    StepSeconds(1.9);
    EXPECT_EQ(client->sentActions.size(), sentBefore);
    ASSERT_TRUE(StepFramesUntil([this, sentBefore] { return client->sentActions.size() > sentBefore; }, 1.2));
    EXPECT_TRUE(client->sentActions.back().misPlayerPassTurn);
}

TEST_F(ActionSyncTest, ALinkErrorHoldsThePlayTimeAtOneSecond) {
    EnterFirstLocalTurn();
    driver->SetNetworkErrorState(true);
    driver->SetRemainPlayTime(gameServer->Now());
    // The flag selects whether the link error is taken into account: with it the remaining time is
    // held at 1, without it the true 0 comes back. As the held value never reaches 0, no pass goes
    // out during the six seconds.
    EXPECT_EQ(driver->GetTurnOverRemainTime(true), 1);
    EXPECT_EQ(driver->GetTurnOverRemainTime(false), 0);
    StepSeconds(6);
    EXPECT_TRUE(client->sentActions.empty());

    // With the error gone the time counts as run out again, and the delayed pass follows.
    driver->SetNetworkErrorState(false);
    ASSERT_TRUE(StepFramesUntil([this] { return !client->sentActions.empty(); }, 4));
    EXPECT_TRUE(client->sentActions[0].misPlayerPassTurn);
}

// Both clients report a sync value with each completion; the peer's may differ from the local client's.
struct SyncCheckCase {
    const char* name;
    int peerDisagreements;
    bool settled;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const SyncCheckCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture supplies the match, the parameter interface supplies GetParam().
class SyncCheckTest : public ActionSyncTest, public ::testing::WithParamInterface<SyncCheckCase> {};

TEST_P(SyncCheckTest, ADifferentSyncValueIsReconfirmedAndEndsTheMatchOnlyWhenItStaysDifferent) {
    EnterFirstLocalTurn();
    // The server uses up one disagreement for each comparison. With 1, the completion differs and
    // the re-confirm agrees; with 2, both differ and the server sends the sync error.
    gameServer->peerSyncDisagreements = GetParam().peerDisagreements;
    driver->RequestGamePlayAction(ScoutPlay(Local()));
    ASSERT_TRUE(StepFramesUntil([this] { return !gameServer->completions.empty(); }, 5));
    const std::int64_t reported = gameServer->completions[0].syncDataValue;

    const double retrySeconds = BattleTables::GetSystemConf().syncRetryTime;
    // The client re-confirms only after the configured retry time, so the limit is that time and
    // one second of slack.
    ASSERT_TRUE(StepFramesUntil([this] { return !gameServer->syncReconfirms.empty(); }, retrySeconds + 1));
    // Nothing has moved on the board since, so the client must send the same value that it
    // reported at first.
    EXPECT_EQ(gameServer->syncReconfirms, std::vector<std::int64_t>{reported});
    StepSeconds(1);
    if (GetParam().settled) {
        EXPECT_EQ(driver->GetLastCompleteActionNoticeNumber(), 1);
        EXPECT_TRUE(client->socketSwitches.empty());
        EXPECT_TRUE(StepFramesUntil([this] { return driver->CheckValidGamePlayStatus(); }, 1));
        return;
    }
    // The match is over for this client: back to the web server, barred from network matches for a while.
    EXPECT_EQ(driver->GetLastCompleteActionNoticeNumber(), 0);
    EXPECT_EQ(client->socketSwitches, std::vector<bool>{false});
    const std::vector<std::string>& writes = client->State().writes;
    EXPECT_NE(std::find(writes.begin(), writes.end(), "SetPVPModeEntryTimeLimit"), writes.end());
}

INSTANTIATE_TEST_SUITE_P(PeerValues, SyncCheckTest,
                         ::testing::Values(SyncCheckCase{"different once", 1, true},
                                           SyncCheckCase{"different in the re-confirm too", 2, false}));

TEST_F(ActionSyncTest, ANoticeLostWhileTheLinkWasDownComesAgainThroughTheActionSync) {
    EnterFirstLocalTurn();
    PassLocalTurnToPeer();
    // Set after the local pass, or the pass's notice would be the one held back. The server still
    // records the withheld action and can send it again.
    gameServer->withheldNotices = 1;
    gameServer->SendPeerAction(ScoutPlay(Computer()));
    StepSeconds(2);
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 1);

    gameServer->NoticeNetworkError(driver_test::kUserKey, 30);
    gameServer->NoticeNetworkErrorResolved(driver_test::kUserKey, 20, gameServer->Now() + 45);
    ASSERT_TRUE(StepFramesUntil([this] { return !gameServer->actionSyncRequests.empty(); }, 1));
    // The client asks from its own last number, 1, though the server has already relayed 2. The
    // answer is every recorded action above 1, here just the peer's card.
    EXPECT_EQ(gameServer->actionSyncRequests, std::vector<std::int64_t>{1});
    ASSERT_TRUE(StepFramesUntil([this] { return driver->GetLastCompleteActionNumber() == 2; }, 1));
    EXPECT_TRUE(StepFramesUntil([this] { return Count(Computer(), CardZoneType::Board) == 1; }, 3));
    EXPECT_TRUE(StepFramesUntil([this] { return gameServer->completions.size() == 2; }, 5));
}

}  // namespace
