#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "battle/BattleTables.h"
#include "tables/GameTableManager.h"
#include "tests/battle/BattleTestTables.h"

namespace {

BEConfiguration WithMaxMana(std::int32_t maxMana) {
    BEConfiguration conf;
    conf.maxMana = maxMana;
    return conf;
}

// The battle constants the rules read follow the table store as it comes, loads, drops and goes, and
// installed tables in front of it, in any order of those steps.
TEST(BattleTablesTest, ConstantsFollowTheStoreAndTheInstalledTables) {
    GameTableManager::DestroyInstanceForTests();
    std::optional<BattleTestTables> installed;
    const struct {
        const char* step;
        std::function<void()> act;
        std::int32_t maxMana;
    } steps[] = {
        {"no store", [] {}, 0},
        {"store made", [] { GameTableManager::Instance(); }, 0},
        {"store loaded", [] { GameTableManager::Instance().SetSystemConf(WithMaxMana(7)); }, 7},
        {"tables installed",
         [&installed] {
             installed.emplace();
             installed->Configuration().maxMana = 3;
         },
         3},
        {"store reloaded under them", [] { GameTableManager::Instance().SetSystemConf(WithMaxMana(8)); }, 3},
        {"tables removed", [&installed] { installed.reset(); }, 8},
        {"store dropped its constants", [] { GameTableManager::Instance().SetSystemConf(std::nullopt); }, 0},
        {"store loaded again", [] { GameTableManager::Instance().SetSystemConf(WithMaxMana(9)); }, 9},
        {"store gone", [] { GameTableManager::DestroyInstanceForTests(); }, 0},
        {"store made anew", [] { GameTableManager::Instance(); }, 0},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(BattleTables::GetSystemConf().maxMana, step.maxMana) << step.step;
        EXPECT_EQ(&BattleTables::GetSystemConf(), &BattleTables::Current().GetConfiguration()) << step.step;
    }
    GameTableManager::DestroyInstanceForTests();
}

}  // namespace
