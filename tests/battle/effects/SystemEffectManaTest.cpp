/*
 * Checks the effects that change a player's mana, mana slots and free card uses, and the costs of
 * hand cards. Mana and card cost share one stat type, read from the player's stat manager in one
 * case and from the card's in the other. Several tests call effects in a row on the same player,
 * so later expected values build on earlier calls. Most checks concern limits: where a value is
 * clamped, and whether an earlier buff survives.
 */
#include <gtest/gtest.h>

#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/effects/EffectTestBattle.h"

using Duelframe::Player;
using effect_test::EffectTestBattle;
using Lines = std::vector<std::string>;

namespace {

class SystemEffectManaTest : public effect_test::EffectFixture {
protected:
    std::int32_t Mana(Player& side) { return side.statManager->GetStatValue(StatType::MANA_COST); }
    // Lists the costs in hand order as the cards report them, with clamps and buffs already
    // applied.
    std::vector<std::int32_t> HandCosts(Player& side) {
        std::vector<std::int32_t> costs;
        for (const auto& card : side.GetZone(CardZoneType::Hand)->GetCards()) {
            costs.push_back(card->GetStatManager().GetCost());
        }
        return costs;
    }
};

// 997 + 5 would be 1002 and stops at 999; 2 - 5 would be -3 and stops at 0. The unit among the
// targets is passed over, as the log holds lines for the player side alone.
TEST_F(SystemEffectManaTest, ManaStopsAtTheStatsMaximumAndAtZero) {
    SystemEffect::UnitList targets{&My(), &battle->PlaceUnit(My(), EffectTestBattle::kUnitA, 1)};
    My().statManager->GetStat(StatType::MANA_COST)->SetBaseValue(997);
    EXPECT_EQ(effects->SystemEffect_P_Mana_Add(Record(SystemEffectType::P_Mana_Add, 5), targets), 0.5f);
    EXPECT_EQ(Mana(My()), 999);
    My().statManager->GetStat(StatType::MANA_COST)->SetBaseValue(2);
    EXPECT_EQ(effects->SystemEffect_P_Mana_Sub(Record(SystemEffectType::P_Mana_Sub, 5), targets), 0.5f);
    EXPECT_EQ(Mana(My()), 0);
    EXPECT_EQ(TakeLines(), (Lines{"mana@my=999", "mana@my=0"}));
}

// The value is multiplied by the number of dead defenders: 2 x 2 = 4 extra slots, and 3 + 4 = 7. A
// living defender adds nothing, yet the wait is still 0.5.
TEST_F(SystemEffectManaTest, SlotBuffsLastTheirTurnsAndCountDeadDefenders) {
    battle->tables.AddSystemEffect(SystemEffectType::P_Mana_Cell_Add_Deadcount, 1, 4);
    BoardUnitBase& fallen = battle->PlaceUnit(Other(), EffectTestBattle::kUnitA, 1);
    const SystemEffect::UnitList alive{&fallen};
    SystemEffect::UnitList targets{&My()};
    const SystemEffectData data = Record(SystemEffectType::P_Mana_Cell_Add_Deadcount, 2);
    EXPECT_EQ(effects->SystemEffect_P_Mana_Cell_Add_Deadcount(data, targets, &alive), 0.5f);
    EXPECT_EQ(My().statManager->GetStatValue(StatType::ManaCellAdd), 0);

    fallen.bDead = true;
    // One fallen unit listed twice counts twice, since entries are counted and not distinct units.
    const SystemEffect::UnitList twoDead{&fallen, &fallen};
    EXPECT_EQ(effects->SystemEffect_P_Mana_Cell_Add_Deadcount(data, targets, &twoDead), 0.5f);
    EXPECT_EQ(My().statManager->GetStatValue(StatType::ManaCellAdd), 4);
    EXPECT_EQ(My().GetMaxManaSlot(), 7);
    EXPECT_EQ(My().maxManaSlot, 3);  // shown, not stored

    SystemEffect::UnitList other{&Other()};
    effects->SystemEffect_P_Mana_Cell_Sub(Record(SystemEffectType::P_Mana_Cell_Sub, 2), other);
    // Three slots less the value of 2.
    EXPECT_EQ(Other().GetMaxManaSlot(), 1);
    EXPECT_EQ(Other().statManager->GetStat(StatType::ManaCellSub)->GetBuff()->duration, 2);
}

// A later call overwrites the earlier one: 2 and then 1 leaves 1, not 3, and 0 clears it.
TEST_F(SystemEffectManaTest, FreeUseIsReplacedNotAdded) {
    SystemEffect::UnitList targets{&My()};
    effects->SystemEffect_P_Mana_Fix(Record(SystemEffectType::P_Mana_Fix, 2), targets);
    effects->SystemEffect_P_Mana_Fix(Record(SystemEffectType::P_Mana_Fix, 1), targets);
    EXPECT_EQ(My().playerInfo->GetCurrentTurnFreeUseCardCount(), 1);
    effects->SystemEffect_P_Mana_Fix(Record(SystemEffectType::P_Mana_Fix, 0), targets);
    EXPECT_EQ(My().playerInfo->GetCurrentTurnFreeUseCardCount(), 0);
}

// With an empty hand, setting or lowering costs returns 0.3 and raising them 0.0. A count of 0
// picks no card either, so B keeps its cost of 4.
TEST_F(SystemEffectManaTest, CostEffectsWithoutCardsReturnTheirInitialWait) {
    SystemEffect::UnitList targets{&My()};
    EXPECT_EQ(
        effects->SystemEffect_P_Card_Cost_Change(Record(SystemEffectType::P_Card_Cost_Change, 1, 2), targets),
        0.3f);
    EXPECT_EQ(
        effects->SystemEffect_P_Card_Cost_Down(Record(SystemEffectType::P_Card_Cost_Down, 1, 2), targets),
        0.3f);
    EXPECT_EQ(effects->SystemEffect_P_Card_Cost_Up(Record(SystemEffectType::P_Card_Cost_Up, 1, 2), targets),
              0.0f);

    battle->AddToZone(My(), CardZoneType::Hand, EffectTestBattle::kUnitB);
    EXPECT_EQ(effects->SystemEffect_P_Card_Cost_Up(Record(SystemEffectType::P_Card_Cost_Up, 1, 0), targets),
              0.0f);
    EXPECT_EQ(HandCosts(My()), (std::vector<std::int32_t>{4}));
}

// B and C begin at 4 and 1 with a buff of -1. Down by 3 leaves bases of 1 and 0, the second
// stopped at zero. Up by 3 makes them 4 and 3, which the buff turns into 3 and 2. Had C's base
// gone to -2, it would end at 0 instead.
TEST_F(SystemEffectManaTest, CostChangesClampAndOnlyASetCostDropsEarlierCostBuffs) {
    const auto cheaper = [](const RuntimeCardPtr& card) {
        card->statManager->GetStat(StatType::MANA_COST)->AddModifier(battle_test::MakeModifier(-1, 2), true);
    };
    for (const std::int64_t index : {EffectTestBattle::kUnitB, EffectTestBattle::kUnitC}) {
        cheaper(battle->AddToZone(My(), CardZoneType::Hand, index));
        cheaper(battle->AddToZone(Other(), CardZoneType::Hand, index));
    }
    SystemEffect::UnitList both{&My(), &Other()};
    // The last number of the record is the wait that the effect hands back.
    EXPECT_EQ(
        effects->SystemEffect_P_Card_Cost_Down(Record(SystemEffectType::P_Card_Cost_Down, 3, 5, 0.7f), both),
        0.7f);
    EXPECT_EQ(HandCosts(My()), (std::vector<std::int32_t>{0, 0}));  // bases 1 and 0, still less 1
    EXPECT_EQ(HandCosts(Other()), (std::vector<std::int32_t>{0, 0}));
    effects->SystemEffect_P_Card_Cost_Up(Record(SystemEffectType::P_Card_Cost_Up, 3, 5), both);
    EXPECT_EQ(HandCosts(My()), (std::vector<std::int32_t>{3, 2}));
    SystemEffect::UnitList mine{&My()};
    // 12 is capped at 10, and the earlier -1 buffs are gone; otherwise both costs would read 9.
    effects->SystemEffect_P_Card_Cost_Change(Record(SystemEffectType::P_Card_Cost_Change, 12, 5), mine);
    EXPECT_EQ(HandCosts(My()), (std::vector<std::int32_t>{10, 10}));  // capped at the maximum mana
    // A count of 1 reaches the first card alone, so the second keeps its 10.
    effects->SystemEffect_P_Card_Cost_Change(Record(SystemEffectType::P_Card_Cost_Change, 5, 1), mine);
    EXPECT_EQ(HandCosts(My()), (std::vector<std::int32_t>{5, 10}));
}

}  // namespace
