/*
 * Covers what a replay does beyond the plain case: altered or incomplete recordings, input during
 * playback, pausing, watching again and the turn timer. Most tests record a battle from a fixed
 * seed, change the record or the conditions, replay it on the same driver and compare with the
 * live outcome. The replay position counts the entries taken from the record, so it shows how far
 * playback came.
 */
#include <gtest/gtest.h>

#include "battle/BattleStageManager.h"
#include "engine/core/Time.h"
#include "tables/GameTableManager.h"
#include "tests/battle/replay/ReplayTestFixture.h"

using namespace replay_test;

namespace {

bool InHand(const Duelframe::Player& side, std::int32_t instanceId) {
    return static_cast<bool>(side.FindHandCardByInstanceId(instanceId));
}

Duelframe::Player* Actor(BattleStageManager& driver, const GamePlayActionData& action) {
    return driver.GetPlayer(action.mPlayerUserKey);
}

class ReplayTest : public ReplayFixture {};

TEST_F(ReplayTest, ASyncValueThatDiffersStopsWithTheDataErrorAfterTheEarlierActions) {
    Duelframe::ReplayGameData record = RecordBattle(3);
    // The first card play from the fourth kept action on.
    int changed = 4;
    // KeptActionIndex answers the list size once the actions run out, so the bound is tested
    // before the entry is read. If no card play is found, the assertion below stops the test.
    while (KeptActionIndex(record, changed) < record.actionData.size() &&
           record.actionData[KeptActionIndex(record, changed)].mActionType != GamePlayActionType::UseCard) {
        ++changed;
    }
    const std::size_t at = KeptActionIndex(record, changed);
    ASSERT_LT(at, record.actionData.size());
    // Off by one is the smallest difference, and it must already stop the replay.
    record.actionData[at].syncDataValue += 1;

    Replay(record);

    ASSERT_EQ(replayLog->dataErrors.size(), 1u);
    EXPECT_EQ(replayLog->dataErrors.front(),
              GameTableManager::GetText(BattleStageManager::kReplayDataErrorText));
    EXPECT_FALSE(replayLog->shownResult);
    EXPECT_EQ(server->battlesLeft, 1);
    // The failing action has been taken from the record, hence one past its index, but it is not
    // carried out: its card is still in hand.
    EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(at + 1));
    const GamePlayActionData& stopped = record.actionData[at];
    EXPECT_TRUE(InHand(*Actor(*driver, stopped), stopped.mCardInstantID));
    // Cards played earlier have left their hands, which shows that the replay really ran up to the
    // changed action.
    for (std::size_t i = 0; i < at; ++i) {
        const GamePlayActionData& earlier = record.actionData[i];
        if (earlier.mActionType == GamePlayActionType::UseCard) {
            EXPECT_FALSE(InHand(*Actor(*driver, earlier), earlier.mCardInstantID)) << "action " << i;
        }
    }
}

TEST_F(ReplayTest, AnActionOfAnUnknownTypeEndsWithTheDataErrorInsteadOfStalling) {
    Duelframe::ReplayGameData record = RecordBattle(7);
    const std::size_t at = KeptActionIndex(record, 2);
    ASSERT_LT(at, record.actionData.size());
    // A value outside the types the driver handles. The entry still counts as taken, and the
    // replay must end with an error instead of waiting for it to complete.
    record.actionData[at].mActionType = static_cast<GamePlayActionType>(9);

    Replay(record);

    EXPECT_EQ(replayLog->dataErrors.size(), 1u);
    EXPECT_FALSE(replayLog->shownResult);
    EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(at + 1));
}

TEST_F(ReplayTest, ARecordingWithoutActionsEndsWithItsResult) {
    struct Case {
        GameResultType result;
        std::int32_t toastText;  // 0: none
    };
    const Case cases[] = {{GameResultType::WIN, 0},
                          {GameResultType::LOSE, 0},
                          {GameResultType::ESCAPE_LOSE, 1016008},
                          {GameResultType::Disconnet_WIN, 1016007}};
    Duelframe::ReplayGameData record = RecordBattle(11);
    // With no actions left, the recorded result alone decides what is shown. The loop can
    // therefore reuse one record and change just that field.
    record.actionData.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        record.mResultType = c.result;
        Replay(record);
        EXPECT_TRUE(replayLog->dataErrors.empty());
        ASSERT_TRUE(replayLog->shownResult);
        EXPECT_EQ(*replayLog->shownResult, c.result);
        EXPECT_EQ(replayLog->shownStage, record.stageIndex);
        if (c.toastText == 0) {
            EXPECT_TRUE(replayLog->toasts.empty());
        } else {
            EXPECT_EQ(replayLog->toasts, std::vector<std::string>{GameTableManager::GetText(c.toastText)});
        }
        for (const Duelframe::Player* side : driver->GetPlayers()) {
            EXPECT_TRUE(side->playerBoardCards.empty());
        }
    }
}

TEST_F(ReplayTest, UnitPhaseEndsInTheRecordingAreSkipped) {
    const Duelframe::ReplayGameData record = RecordBattle(5);
    const Outcome live = liveOutcome;
    Duelframe::ReplayGameData padded = record;
    padded.actionData.clear();
    // Puts a unit phase end before each action, so 10 recorded actions become 20 entries. The
    // position must reach the doubled count, while the final state stays that of the live battle.
    for (const GamePlayActionData& action : record.actionData) {
        GamePlayActionData unitEnd;
        unitEnd.mActionType = GamePlayActionType::PassTurn;
        unitEnd.misPlayerPassTurn = false;
        unitEnd.syncDataValue = -1;  // never checked
        padded.actionData.push_back(unitEnd);
        padded.actionData.push_back(action);
    }

    const Outcome replayed = Replay(padded);

    EXPECT_TRUE(replayLog->dataErrors.empty());
    EXPECT_TRUE(replayLog->shownResult);
    EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(padded.actionData.size()));
    EXPECT_EQ(replayed.stateHash, live.stateHash);
}

TEST_F(ReplayTest, TouchesAreIgnoredInAReplay) {
    userState->mReplayGameData = RecordBattle(13);
    const Outcome live = liveOutcome;
    engine::Time::SetTimeScale(1.0f);
    // Enters directly because Replay would run to the end, and this test has to act in the middle,
    // once the first player turn is open.
    Enter(userState->mReplayGameData->stageIndex, StageModeType::REPLAY);
    StepSeconds(play_test::kToFirstPlayerTurn);
    ASSERT_TRUE(driver->CheckValidGamePlayStatus());
    for (Duelframe::Player* side : driver->GetPlayers()) {
        const auto& hand = side->GetZone(CardZoneType::Hand)->GetCards();
        ASSERT_FALSE(hand.empty());
        // Tried on both sides, since neither may take a selection while the recording plays.
        side->SelectCard(hand.front());
        EXPECT_FALSE(side->selectedCard);
    }
    // The end-turn button.
    driver->SendTurnEnd(driver->GetCurrentPlayer());
    EXPECT_TRUE(driver->CheckValidGamePlayStatus());

    // The rest of the recording still has to arrive at the live state, so the ignored input left
    // nothing behind.
    RunUntil([this] { return replayLog->shownResult || !replayLog->dataErrors.empty(); });
    EXPECT_TRUE(replayLog->dataErrors.empty());
    EXPECT_EQ(Settle().stateHash, live.stateHash);
}

TEST_F(ReplayTest, AMatchOfTwoPlayersReplaysFromTheViewersSideWithoutAMulligan) {
    Duelframe::ReplayGameData record = RecordBattle(31);
    // The live battle had one mulligan, so the zero after the replay is a real difference.
    ASSERT_EQ(replayLog->mulligans, 1);
    const Outcome live = liveOutcome;
    // The computer's side becomes a player's.
    constexpr std::int64_t kOpponent = 555;
    // Key 0 is the computer's. It is replaced wherever the record names that side, so that first
    // attacker, user list and actions still agree with each other.
    const auto rekey = [](std::int64_t& key) {
        if (key == 0) {
            key = kOpponent;
        }
    };
    rekey(record.firstAttackUserKey);
    rekey(record.userlist[1].usn);
    for (GamePlayActionData& action : record.actionData) {
        rekey(action.mPlayerUserKey);
        // A key of 0 on an AllField touch is left as it is and not read as the computer's.
        if (action.mTouchPointAreaType != InGameTouchPointAreaType::AllField) {
            rekey(action.mTouchPointUserKey);
        }
    }

    const Outcome replayed = Replay(record);

    EXPECT_EQ(replayLog->mulligans, 0);
    EXPECT_TRUE(replayLog->dataErrors.empty());
    EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(record.actionData.size()));
    EXPECT_EQ(replayed.fallen, live.fallen);
    ASSERT_NE(driver->GetPlayer(kOpponent), nullptr);
    EXPECT_FALSE(driver->GetPlayer(kOpponent)->isMyteam);
}

TEST_F(ReplayTest, APausedReplayDoesNotAdvance) {
    userState->mReplayGameData = RecordBattle(19);
    engine::Time::SetTimeScale(1.0f);
    Enter(userState->mReplayGameData->stageIndex, StageModeType::REPLAY);
    StepSeconds(play_test::kToFirstPlayerTurn + 3);
    const std::int32_t reached = ReplayPosition();
    // Playback must be under way before the pause, or an unchanged position would prove nothing.
    ASSERT_GT(reached, 0);

    engine::Time::SetTimeScale(0.0f);
    StepSeconds(30);
    EXPECT_EQ(ReplayPosition(), reached);

    engine::Time::SetTimeScale(1.0f);
    // Progress after the pause shows that actions were still left, so it was the time scale that
    // held the replay back.
    StepSeconds(30);
    EXPECT_GT(ReplayPosition(), reached);
}

TEST_F(ReplayTest, AReplayWatchedAgainStartsFromTheBeginning) {
    userState->mReplayGameData = RecordBattle(23);
    const Outcome live = liveOutcome;
    const std::int32_t stage = userState->mReplayGameData->stageIndex;
    RunReplay(stage);

    // The recording is not assigned again, so a position left at its end by the first run would
    // leave nothing to play.
    const Outcome again = RunReplay(stage);

    EXPECT_TRUE(replayLog->dataErrors.empty());
    EXPECT_EQ(again.stateHash, live.stateHash);
}

TEST_F(ReplayTest, ARecordingThatLacksASideEndsWithTheDataErrorBeforeTheBattleStarts) {
    Duelframe::ReplayGameData record = RecordBattle(29);
    // Leaves one user of two. The player list must be empty afterwards although the recorded
    // battle on this driver had filled it.
    record.userlist.pop_back();

    Replay(record);

    EXPECT_EQ(replayLog->dataErrors.size(), 1u);
    EXPECT_TRUE(Log().Contains("the recording lacks a side"));
    EXPECT_TRUE(driver->GetPlayers().empty());
}

// Turns of one second, and replay pauses longer than that.
class ReplayTimerTest : public ReplayFixture {
protected:
    // The base class edits come first, then a turn shrinks from 60 to 1 and the pause between
    // replayed actions grows from 1 to 2. A running timer would thus expire within a pause.
    std::string EditTable(std::string_view path, std::string text) override {
        text = ReplayFixture::EditTable(path, std::move(text));
        if (path == "tables/config_BE.csv") {
            Replace(text, "turnOver,{60}", "turnOver,{1}");
            Replace(text, "replayActionDelay,{1}", "replayActionDelay,{2}");
        }
        return text;
    }

private:
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        // Missing text fails the test and returns before replace, which would throw for that
        // position. Only the first match is changed.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
};

TEST_F(ReplayTimerTest, TheTurnTimerDoesNotPassATurnTheRecordingDidNotPass) {
    // Recorded without a time limit, replayed on the same stage with one.
    const Duelframe::ReplayGameData record = RecordBattle(17, driver_test::kNoTimeLimitStage);
    ASSERT_TRUE(liveOutcome.over);
    const Outcome live = liveOutcome;

    const Outcome replayed = Replay(record, driver_test::kLocalFirstStage);

    // Confirms that the limit is on in this stage; otherwise the test would pass without trying
    // the timer.
    EXPECT_TRUE(driver->GetTurnOverUse());
    EXPECT_TRUE(replayLog->dataErrors.empty());
    ASSERT_TRUE(replayLog->shownResult);
    EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(record.actionData.size()));
    EXPECT_EQ(replayed.fallen, live.fallen);
    EXPECT_EQ(replayed.stateHash, live.stateHash);
}

}  // namespace
