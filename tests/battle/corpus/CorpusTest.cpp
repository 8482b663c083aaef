#include <gtest/gtest.h>

#include <iostream>

#include "tests/battle/corpus/CorpusFixture.h"

using namespace corpus_test;

namespace {

// The run is split so that ctest plays the shards side by side; each draws its own battles from the run's
// seed, so a run is reproduced by its seed and battle count.
constexpr int kShards = 10;

std::uint64_t ShardSeed(std::uint64_t runSeed, int shard) {
    std::seed_seq mix{static_cast<std::uint32_t>(runSeed), static_cast<std::uint32_t>(runSeed >> 32),
                      static_cast<std::uint32_t>(shard)};
    std::uint64_t seed[1];
    mix.generate(reinterpret_cast<std::uint32_t*>(seed), reinterpret_cast<std::uint32_t*>(seed + 1));
    return seed[0];
}

class CorpusTest : public CorpusFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CorpusTest, EveryRecordedBattleReplaysToItsEnd) {
    const CorpusRun run = CorpusRun::FromEnvironment();
    const int shard = GetParam();
    const int battles = run.battles / kShards + (shard < run.battles % kShards ? 1 : 0);
    const std::string reproduce = "CORPUS_SEED=" + std::to_string(run.seed) +
                                  " CORPUS_BATTLES=" + std::to_string(run.battles) + ", shard " +
                                  std::to_string(shard);
    std::cout << "[corpus] " << reproduce << ": " << battles << " battles" << std::endl;
    CorpusCaseDrawer drawer = CorpusCaseDrawer::FromTables(ShardSeed(run.seed, shard));
    ASSERT_FALSE(drawer.GetStages().empty());
    for (int i = 0; i < battles; ++i) {
        const CorpusCase battle = drawer.Next();
        const std::string name = reproduce + ", battle " + std::to_string(i) + ": " + battle.Describe();
        SCOPED_TRACE(name);
        const CorpusOutcome outcome = FightAndReplay(battle);
        std::cout << "[corpus] battle " << i << ": " << outcome.Line() << std::endl;
        // The first failing battle is the one to look at.
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, CorpusTest, ::testing::Range(0, kShards));

}  // namespace
