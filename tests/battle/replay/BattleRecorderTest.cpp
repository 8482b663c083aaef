/*
 * Checks both ends of a recording: how stored actions are popped for a replay, and how the
 * recorder fills a record between Begin and Finish. Actions outside that span are dropped, and
 * each Begin starts over with an empty action list and numbering from 1.
 */
#include <gtest/gtest.h>

#include "battle/BattleRecorder.h"
#include "battle/ReplayGameData.h"

namespace {

// With bPlayer false the pass stands for the end of a unit phase, which popping steps over.
GamePlayActionData Pass(bool bPlayer) {
    GamePlayActionData action;
    action.mActionType = GamePlayActionType::PassTurn;
    action.misPlayerPassTurn = bPlayer;
    return action;
}

GamePlayActionData Card(std::int32_t instanceId) {
    GamePlayActionData action;
    action.mActionType = GamePlayActionType::UseCard;
    action.mCardInstantID = instanceId;
    return action;
}

TEST(ReplayGameDataTest, PopSkipsTheEndsOfUnitPhasesAndAnswersNoneWhenExhausted) {
    Duelframe::ReplayGameData record;
    // The first pop skips entry 0 and returns card 7, and the second returns the player's pass at
    // entry 2. The third steps over entry 3 and finds nothing, which leaves the position at 4:
    // skipped entries count as well.
    record.actionData = {Pass(false), Card(7), Pass(true), Pass(false)};
    const auto first = record.PopReplayActionData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->mCardInstantID, 7);
    const auto second = record.PopReplayActionData();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->misPlayerPassTurn);
    EXPECT_FALSE(record.PopReplayActionData());
    EXPECT_EQ(record.nPlayActionNum, 4);
    EXPECT_FALSE(record.PopReplayActionData());
}

TEST(BattleRecorderTest, NumbersActionsInOrderStampsTheirSyncAndStopsAtTheResult) {
    BattleRecorder recorder;
    // Nothing has begun yet, so this action must leave no trace.
    recorder.RecordAction(Card(1), 5);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_TRUE(recorder.GetRecord().actionData.empty());

    Duelframe::GameUserInfo viewer;
    viewer.usn = 77;
    recorder.Begin(101, 42, 77, 77, {viewer, Duelframe::GameUserInfo{}});
    GamePlayActionData played = Card(3);
    // The recorder numbers by its own count, so this 9 is stored as 1 and the pass that follows as
    // 2.
    played.mActionNum = 9;  // an offline completion count
    recorder.RecordAction(played, 120);
    recorder.RecordPassTurn(77, true, 118);
    recorder.Finish(GameResultType::LOSE);
    // Comes after Finish, so the record must still hold two actions.
    recorder.RecordAction(Card(4), 1);

    const Duelframe::ReplayGameData& record = recorder.GetRecord();
    EXPECT_EQ(record.stageIndex, 101);
    EXPECT_EQ(record.randomIndex, 42);
    EXPECT_EQ(record.firstAttackUserKey, 77);
    EXPECT_EQ(record.usn, 77);
    EXPECT_EQ(record.mResultType, GameResultType::LOSE);
    ASSERT_EQ(record.actionData.size(), 2u);
    EXPECT_EQ(record.actionData[0].mActionNum, 1);
    EXPECT_EQ(record.actionData[0].syncDataValue, 120);
    EXPECT_EQ(record.actionData[0].mCardInstantID, 3);
    EXPECT_EQ(record.actionData[1].mActionNum, 2);
    EXPECT_EQ(record.actionData[1].mActionType, GamePlayActionType::PassTurn);
    EXPECT_EQ(record.actionData[1].mPlayerUserKey, 77);
    EXPECT_EQ(record.actionData[1].syncDataValue, 118);
}

TEST(BattleRecorderTest, ABeginAfterAFinishedBattleStartsAFreshRecord) {
    // The driver begins every recorded battle on the same recorder.
    BattleRecorder recorder;
    recorder.Begin(101, 42, 77, 77, {Duelframe::GameUserInfo{}, Duelframe::GameUserInfo{}});
    recorder.RecordAction(Card(3), 120);
    recorder.RecordPassTurn(77, true, 118);
    recorder.Finish(GameResultType::LOSE);

    // Differs from the first battle in stage, random index, first attacker and number of users, so
    // a value left over from that battle would show. One user after two proves the list is
    // replaced, not extended.
    recorder.Begin(102, 7, 0, 77, {Duelframe::GameUserInfo{}});
    recorder.RecordAction(Card(5), 90);

    const Duelframe::ReplayGameData& record = recorder.GetRecord();
    EXPECT_TRUE(recorder.IsRecording());
    EXPECT_EQ(record.stageIndex, 102);
    EXPECT_EQ(record.randomIndex, 7);
    EXPECT_EQ(record.firstAttackUserKey, 0);
    EXPECT_EQ(record.userlist.size(), 1u);
    // Compared with a default record: the LOSE of the first battle must not carry over.
    EXPECT_EQ(record.mResultType, Duelframe::ReplayGameData{}.mResultType);
    ASSERT_EQ(record.actionData.size(), 1u);
    EXPECT_EQ(record.actionData[0].mActionNum, 1);
    EXPECT_EQ(record.actionData[0].mCardInstantID, 5);
    EXPECT_EQ(record.actionData[0].syncDataValue, 90);
}

}  // namespace
