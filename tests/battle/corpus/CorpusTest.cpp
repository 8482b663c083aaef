#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "tests/battle/corpus/OnlineCorpusFixture.h"
#include "tests/battle/corpus/StageCorpusFixture.h"

using namespace corpus_test;

namespace {

// A run is split into shards that ctest plays side by side; half its battles are stage battles, half
// online ones. Each shard draws its own battles from the run's seed, so a run is repeated by its seed and
// battle count.
constexpr int kShards = 5;

std::uint64_t ShardSeed(std::uint64_t runSeed, bool bOnline, int shard) {
    std::seed_seq mix{static_cast<std::uint32_t>(runSeed), static_cast<std::uint32_t>(runSeed >> 32),
                      static_cast<std::uint32_t>(bOnline), static_cast<std::uint32_t>(shard)};
    std::uint32_t words[2];
    mix.generate(std::begin(words), std::end(words));
    return (static_cast<std::uint64_t>(words[0]) << 32) | words[1];
}

int ShareOf(int total, int part, int parts) {
    return total / parts + (part < total % parts ? 1 : 0);
}

template <class Fixture>
void PlayShard(Fixture& fixture, bool bOnline, int shard) {
    const CorpusRun run = CorpusRun::FromEnvironment();
    const int battles = ShareOf(ShareOf(run.battles, bOnline ? 1 : 0, 2), shard, kShards);
    const std::string reproduce = "CORPUS_SEED=" + std::to_string(run.seed) +
                                  " CORPUS_BATTLES=" + std::to_string(run.battles) +
                                  (bOnline ? ", online" : ", stage") + " shard " + std::to_string(shard);
    std::cout << "[corpus] " << reproduce << ": " << battles << " battles" << std::endl;
    CorpusCaseDrawer drawer = CorpusCaseDrawer::FromTables(ShardSeed(run.seed, bOnline, shard), bOnline);
    ASSERT_FALSE(drawer.GetStages().empty());
    for (int i = 0; i < battles; ++i) {
        const CorpusCase battle = drawer.Next();
        SCOPED_TRACE(reproduce + ", battle " + std::to_string(i) + ": " + battle.Describe());
        const CorpusOutcome outcome = fixture.FightAndReplay(battle);
        std::cout << "[corpus] battle " << i << ": " << outcome.Line() << std::endl;
        // The first failing battle is the one to look at.
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

class StageCorpusTest : public StageCorpusFixture, public ::testing::WithParamInterface<int> {};
class OnlineCorpusTest : public OnlineCorpusFixture, public ::testing::WithParamInterface<int> {};

TEST_P(StageCorpusTest, EveryRecordedBattleReplaysToItsEnd) {
    PlayShard(*this, false, GetParam());
}

TEST_P(OnlineCorpusTest, EveryRecordedBattleReplaysToItsEnd) {
    PlayShard(*this, true, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shards, StageCorpusTest, ::testing::Range(0, kShards));
INSTANTIATE_TEST_SUITE_P(Shards, OnlineCorpusTest, ::testing::Range(0, kShards));

}  // namespace
