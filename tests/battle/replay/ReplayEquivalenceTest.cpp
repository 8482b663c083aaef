/*
 * Records a battle for each seed, replays it on the same driver and compares the two ends by
 * fallen side, shown result and state hash. The whole run is done once for each way of stepping
 * frames. Totals over the seeds guard against battles too thin to prove anything.
 */
#include <gtest/gtest.h>

#include "battle/BattleTables.h"
#include "tests/battle/replay/ReplayTestFixture.h"

using namespace replay_test;

namespace {

constexpr int kSeeds = 50;
// Every so many seeds the replay runs at the normal speed instead of fast.
constexpr int kNormalSpeedEvery = 5;

// Stepped frame by frame, or passing over idle frames as unpaced headless runs may.
class ReplayEquivalenceTest : public ReplayFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ReplayEquivalenceTest, RecordedBattlesReplayToTheSameEndThroughEverySyncCheck) {
    SetSkippingIdleFrames(GetParam());
    int cardPlays = 0;
    int magicPlays = 0;
    int passes = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The list is shared by all seeds of the run, so it is emptied for the size check below to
        // mean this battle alone.
        server->results.clear();
        const Duelframe::ReplayGameData record = RecordBattle(static_cast<std::uint64_t>(seed));
        ASSERT_TRUE(liveOutcome.over);
        ASSERT_EQ(server->results.size(), 1u);
        // Must hold before the optional is read. It comes from hit points, which makes it a second
        // witness beside the result the server received.
        ASSERT_TRUE(liveOutcome.fallen);
        EXPECT_EQ(record.mResultType, server->results.front());
        EXPECT_EQ(*liveOutcome.fallen, record.mResultType);
        EXPECT_EQ(record.usn, driver_test::kUserKey);
        ASSERT_EQ(record.userlist.size(), 2u);

        for (const GamePlayActionData& action : record.actionData) {
            if (action.mActionType == GamePlayActionType::PassTurn) {
                ++passes;
                continue;
            }
            ++cardPlays;
            const auto row = BattleTables::FindCard(action.mCardIndex);
            if (row && row->table.type == CardType::magic) {
                ++magicPlays;
            }
        }

        userState->mReplayGameData = record;
        // Seeds 5, 10 and so on up to 50 run at normal speed, ten in all; the other forty are
        // fast.
        const Outcome replayed =
            RunReplay(record.stageIndex, seed % kNormalSpeedEvery == 0 ? 1.0f : kFastForward);
        EXPECT_TRUE(replayLog->dataErrors.empty());
        ASSERT_TRUE(replayLog->shownResult);
        EXPECT_EQ(*replayLog->shownResult, record.mResultType);
        EXPECT_EQ(replayed.fallen, liveOutcome.fallen);
        // The position reaches the end only when every recorded action was taken, so a replay that
        // shows its result early fails here.
        EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(record.actionData.size()));
        EXPECT_EQ(replayed.stateHash, liveOutcome.stateHash);
    }
    // The battles exercised what a replay must reproduce: unit and magic plays, and passes.
    EXPECT_GT(cardPlays, kSeeds);
    EXPECT_GT(magicPlays, 0);
    EXPECT_GT(passes, kSeeds);
}

// The parameter feeds SetSkippingIdleFrames, so each of the two named runs covers all seeds.
INSTANTIATE_TEST_SUITE_P(Pacings, ReplayEquivalenceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SkippingIdleFrames" : "EveryFrame"; });

}  // namespace
