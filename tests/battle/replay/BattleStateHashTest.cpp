#include <gtest/gtest.h>

#include <utility>

#include "battle/BattleStateHash.h"
#include "battle/Modifier.h"
#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

class BattleStateHashTest : public PlayFixture {};

TEST_F(BattleStateHashTest, SeesWhatTheSyncValueMisses) {
    EnterLocalTurn();
    Duelframe::Player& local = Local();
    AddToHand(local, kScout);
    AddToHand(local, kScout);
    BoardUnit& unit = PlaceUnit(Computer(), kShieldBearer, 1);
    const std::uint64_t before = BattleStateHash::Compute(*driver);
    const std::int64_t syncBefore = driver->GetUnitBaseManager()->GetAllUnitSyncData();
    EXPECT_EQ(BattleStateHash::Compute(*driver), before);

    // Two cards of equal cost change places: same sync value, another state.
    auto& hand = local.GetZone(CardZoneType::Hand)->GetCards();
    std::swap(hand[hand.size() - 1], hand[hand.size() - 2]);
    EXPECT_EQ(driver->GetUnitBaseManager()->GetAllUnitSyncData(), syncBefore);
    const std::uint64_t swapped = BattleStateHash::Compute(*driver);
    EXPECT_NE(swapped, before);

    // A buff that leaves the unit's numbers as they were.
    Duelframe::Modifier buff;
    buff.eSystemEffectType = SystemEffectType::U_Growth;
    buff.duration = 2;
    unit.statManager->GetStat(StatType::ATK)->AddModifier(buff, false);
    EXPECT_NE(BattleStateHash::Compute(*driver), swapped);
}

}  // namespace
