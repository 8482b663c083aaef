/*
 * Checks that the effect rules find no row before the table store is loaded, and that filter and
 * random rows come from it afterwards.
 */
#include <gtest/gtest.h>

#include "battle/BattleRuleTables.h"
#include "battle/RandomSyncReader.h"
#include "battle/UnitBaseManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"

namespace {

// The effect rules reading the table store loaded from the sample data set.
class BattleRuleTablesTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        // The store is one shared instance: left alive, its tables would still be there for a
        // later test that expects an unloaded store.
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(BattleRuleTablesTest, FiltersAndRandomRowsComeFromTheStoreOnceItIsLoaded) {
    EXPECT_FALSE(BattleRuleTables::FindRandomSync(1));
    GameTableManager::Instance().SetBundleTextSource(engine::testing::SampleBundleTables());
    GameTableManager::Instance().LoadBundleTablesNow("en");

    const auto filter = BattleRuleTables::FindCardFilter(2);
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->sort, SortType::highest);
    EXPECT_EQ(filter->sortType, CardFilterType::atk);

    UnitBaseManager turns;
    turns.Init(nullptr, 199);
    const RandomSyncReader random(turns);
    // Index 199 + offset 1 wraps to the first row.
    EXPECT_EQ(random.GetRandomSeedValue(RandomSeedType::Basic, 1, 0), 6881);
    // (199 + 2) mod 200 + 1 gives row 2, read here from another rate column than the one Basic
    // uses.
    EXPECT_EQ(random.GetRandomSeedValue(RandomSeedType::Skill_a2, 2, 0), 1411);
    EXPECT_EQ(random.GetRandomSeedValue(RandomSeedType::Basic, 0, 0),
              BattleRuleTables::FindRandomSync(200)->rate1);
}

}  // namespace
