#include <gtest/gtest.h>

#include <ostream>

#include "battle/BattleStageManager.h"
#include "tests/battle/replay/ReplayTestFixture.h"

using namespace replay_test;

namespace {

// Battles that once parted from their recordings: a card whose hand-to-deck move lands after the chain's own
// wait, played at the normal speed; and a tutorial, whose set-up choices a replay must make alike.
struct Recorded {
    const char* name;
    std::uint64_t seed;
    std::int32_t stage;
    StageModeType mode;
    float timeScale;
};

void PrintTo(const Recorded& battle, std::ostream* out) {
    *out << battle.name;
}

const Recorded kBattles[] = {
    {"HandToDeckAtNormalSpeed", 11, driver_test::kSamplePveStage, StageModeType::PVE, 1.0f},
    {"Tutorial", 5, driver_test::kSampleTutorialStage, StageModeType::Tutorial, 1.0f},
};

class ReplayTimelineTest : public ReplayFixture, public ::testing::WithParamInterface<Recorded> {};

TEST_P(ReplayTimelineTest, ReplaysToItsEndThroughEverySyncCheck) {
    const Recorded& battle = GetParam();
    const Duelframe::ReplayGameData record =
        RecordBattle(battle.seed, battle.stage, battle.mode, battle.timeScale);
    ASSERT_TRUE(liveOutcome.over);
    ASSERT_FALSE(record.actionData.empty());

    userState->mReplayGameData = record;
    const Outcome replayed = RunReplay(battle.stage, battle.timeScale);

    EXPECT_TRUE(replayLog->dataErrors.empty());
    ASSERT_TRUE(replayLog->shownResult);
    EXPECT_EQ(*replayLog->shownResult, record.mResultType);
    EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(record.actionData.size()));
    EXPECT_EQ(replayed.stateHash, liveOutcome.stateHash);
}

TEST_P(ReplayTimelineTest, AChangedSyncValueStillStopsTheReplayAtThatAction) {
    const Recorded& battle = GetParam();
    Duelframe::ReplayGameData record = RecordBattle(battle.seed, battle.stage, battle.mode, battle.timeScale);
    // The last kept action: every check before it must pass for the replay to get there.
    int kept = 1;
    while (KeptActionIndex(record, kept + 1) < record.actionData.size()) {
        ++kept;
    }
    const std::size_t at = KeptActionIndex(record, kept);
    ASSERT_LT(at, record.actionData.size());
    record.actionData[at].syncDataValue += 1;

    userState->mReplayGameData = record;
    RunReplay(battle.stage, battle.timeScale);

    EXPECT_EQ(replayLog->dataErrors.size(), 1u);
    EXPECT_FALSE(replayLog->shownResult);
    EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(at + 1));
}

INSTANTIATE_TEST_SUITE_P(Battles, ReplayTimelineTest, ::testing::ValuesIn(kBattles),
                         [](const ::testing::TestParamInfo<Recorded>& info) { return info.param.name; });

}  // namespace
