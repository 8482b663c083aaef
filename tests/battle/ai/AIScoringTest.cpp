#include <gtest/gtest.h>

#include <cmath>

#include "battle/AICardChoicePriority.h"
#include "battle/AIEffectPriority.h"
#include "battle/AITargetPriority.h"
#include "battle/EffectTargetKinds.h"
#include "tests/battle/BattleTestTables.h"
#include "tests/battle/ai/AITestFixture.h"

using effect_test::EffectTestBattle;

namespace {

class AIScoringTest : public ai_test::AIFixture {};

TEST_F(AIScoringTest, OneTargetCountsOnlyTheChangeItsStatAllowsAndKillsExtra) {
    constexpr float w = 2.0f;
    CardWappingTable& fighter = NewCard(CardType::unit, 1, 4, 9);
    BoardUnitBase& unit = battle->PlaceUnit(battle->My(), fighter.table.index, 1);
    enum class On { Unit, Side };
    struct Case {
        const char* name;
        bool good;
        std::int32_t aiRef;
        std::int32_t amount;
        On on;
        std::int32_t hp;
        std::int32_t hpMax;
        float expected;
    };
    const auto hp = static_cast<std::int32_t>(StatType::HP);
    const Case cases[] = {
        {"heal that fits", true, hp, 5, On::Unit, 3, 10, 5 * w},
        {"heal up to the maximum", true, hp, 5, On::Unit, 8, 10, 2 * w},
        {"damage it survives", false, hp, 5, On::Unit, 9, 99, 5 * w},
        {"kill of a unit", false, hp, 5, On::Unit, 3, 99, (3 + std::sqrt(12.0f) * kKillWeight) * w},
        {"kill of a side: its hit points, unweighted", false, hp, 5, On::Side, 3, 30, 3},
        {"debuff down to the minimum of 1", false, static_cast<std::int32_t>(StatType::ATK), 5, On::Unit, 9,
         99, 3 * w},
        {"no stat to change", false, static_cast<std::int32_t>(StatType::Confuse), 5, On::Unit, 9, 99, 0},
        {"no stat named: the amount", false, 0, 5, On::Side, 30, 30, 5 * w},
        {"not a stat type", false, 7, 5, On::Unit, 9, 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoredEffect(SystemEffectType::U_Dmg, c.good, StatType::NONE, w).aiRef = c.aiRef;
        UnitBase& target = c.on == On::Unit ? static_cast<UnitBase&>(unit) : battle->My();
        Duelframe::Stat& hpStat = *EffectTargetKinds::StatsOf(target)->GetStat(StatType::HP);
        hpStat.maxValue = c.hpMax;
        hpStat.SetBaseValue(c.hp);
        EXPECT_FLOAT_EQ(AITargetPriority::GetAITargetSystemEffectPriorityPoint(
                            Record(SystemEffectType::U_Dmg, c.amount), target),
                        c.expected);
    }
    EXPECT_EQ(
        AITargetPriority::GetAITargetSystemEffectPriorityPoint(Record(SystemEffectType::U_Hp_Heal, 5), unit),
        0.0f);
}

TEST_F(AIScoringTest, TargetListWeighsOwnAgainstEnemyByTheCalculationType) {
    // Each object takes 2 points of damage: 2 points of worth each.
    ScoredEffect(SystemEffectType::U_Dmg, false, StatType::HP, 1);
    UnitBase& own = battle->PlaceUnit(Computer(), EffectTestBattle::kUnitA, 1);
    UnitBase& enemy = battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 1);
    UnitBase& enemySide = battle->My();
    const RuntimeCardPtr card = InHand(NewCard(CardType::magic, 1));
    using T = SystemEffectAIType;
    struct Case {
        const char* name;
        std::int32_t calculation;
        std::vector<UnitBase*> targets;
        float expected;
    };
    const Case cases[] = {
        {"basic: everything", static_cast<std::int32_t>(T::Calcurate_Basic), {&own, &enemy, &enemySide}, 6},
        {"enemy minus weighted own",
         static_cast<std::int32_t>(T::Calcurate_OtherUnit_Minus_PlayerUnit),
         {&own, &enemy, &enemySide},
         4 - 2 * kMyKillWeight},
        {"own losses only: 0, never below",
         static_cast<std::int32_t>(T::Calcurate_OtherUnit_Minus_PlayerUnit),
         {&own},
         0},
        {"own minus enemy", static_cast<std::int32_t>(T::Calcurate_PlayerUnit_Minus_OtherUnit), {&own}, 2},
        {"own minus more enemy: 0",
         static_cast<std::int32_t>(T::Calcurate_PlayerUnit_Minus_OtherUnit),
         {&own, &enemy},
         0},
        {"unknown calculation", 7, {&own, &enemy}, 0},
        {"no targets", static_cast<std::int32_t>(T::Calcurate_Basic), {}, 0},
    };
    const AIEffectPriority priority(*battle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemEffectData data = Record(SystemEffectType::U_Dmg, 2);
        data.nAICalculateType = c.calculation;
        EXPECT_FLOAT_EQ(priority.GetAITargetListSystemEffectPriorityPoint(*card, data, c.targets),
                        c.expected);
    }
    // A row that reads no stat is worth its amount times its weight on a unit and a side alike, and nothing
    // on a missing object; one that reads a stat the objects lack is worth nothing on them.
    SystemEffectData basic = Record(SystemEffectType::U_Dmg, 2);
    basic.nAICalculateType = static_cast<std::int32_t>(T::Calcurate_Basic);
    ScoredEffect(SystemEffectType::U_Dmg, false, StatType::NONE, 3);
    EXPECT_FLOAT_EQ(
        priority.GetAITargetListSystemEffectPriorityPoint(*card, basic, {&own, nullptr, &enemySide}),
        2 * 2 * 3);
    ScoredEffect(SystemEffectType::U_Dmg, false, StatType::Confuse, 3);
    EXPECT_EQ(priority.GetAITargetListSystemEffectPriorityPoint(*card, basic, {&own, &enemy, &enemySide}),
              0.0f);
    // A row whose index is 0 scores nothing, whatever it would hit.
    battle->tables.AddSystemEffect(SystemEffectType::U_Dmg, 0, 0).index = 0;
    EXPECT_EQ(priority.GetAITargetListSystemEffectPriorityPoint(*card, Record(SystemEffectType::U_Dmg, 2),
                                                                {&enemy, &enemySide}),
              0.0f);
}

TEST_F(AIScoringTest, SummonDrawAndManaEffectsScoreWhatTheSideCanUse) {
    using T = SystemEffectAIType;
    ScoredEffect(SystemEffectType::U_Summon, true, StatType::NONE, 1, 0);
    ScoredEffect(SystemEffectType::P_Draw, true, StatType::NONE, 1, 7);
    ScoredEffect(SystemEffectType::P_Mana_Add, true, StatType::NONE, 1, 8);
    const std::int64_t summoned = NewCard(CardType::unit, 1, 4, 9).table.index;  // strength 6
    // The hand's cheapest card costs 3.
    CardWappingTable& magicRow = NewCard(CardType::magic, 3);
    const std::int64_t magic = magicRow.table.index;
    InHand(magicRow);
    const RuntimeCardPtr card = InHand(NewCard(CardType::magic, 5));
    for (std::int32_t slot = 1; slot <= 4; ++slot) {
        battle->PlaceUnit(Computer(), EffectTestBattle::kUnitC, slot);
    }
    battle->AddToZone(Computer(), CardZoneType::Deck, EffectTestBattle::kUnitC);
    battle->AddToZone(Computer(), CardZoneType::Deck, EffectTestBattle::kUnitC);
    SetMana(1);
    struct Case {
        const char* name;
        SystemEffectType type;
        T calculation;
        std::int32_t value1;
        std::int32_t value2;
        float expected;
    };
    const Case cases[] = {
        {"summon of three: one fits", SystemEffectType::U_Summon, T::SUMMON,
         static_cast<std::int32_t>(summoned), 3, 6},
        {"summon of a card that is no unit", SystemEffectType::U_Summon, T::SUMMON,
         static_cast<std::int32_t>(magic), 3, 0},
        {"draw the deck allows", SystemEffectType::P_Draw, T::GET_CARD, 1, 0, 7},
        {"draw of the whole deck", SystemEffectType::P_Draw, T::GET_CARD, 2, 0, 0},
        {"mana that makes the cheapest card playable", SystemEffectType::P_Mana_Add, T::MANA_UP, 2, 0, 8},
        {"mana that falls short", SystemEffectType::P_Mana_Add, T::MANA_UP, 1, 0, 0},
    };
    const AIEffectPriority priority(*battle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemEffectData data = Record(c.type, c.value1, c.value2);
        data.nAICalculateType = static_cast<std::int32_t>(c.calculation);
        EXPECT_FLOAT_EQ(priority.GetAITargetListSystemEffectPriorityPoint(*card, data, {}), c.expected);
    }
}

TEST_F(AIScoringTest, CardScoreAddsUnitStrengthAndEffectsOnTheChosenTargets) {
    ScoredEffect(SystemEffectType::U_Dmg, false, StatType::HP, 1);
    ScoredEffect(SystemEffectType::P_Draw, true, StatType::NONE, 1, 7);
    battle->AddToZone(Computer(), CardZoneType::Deck, EffectTestBattle::kUnitC);
    battle->AddToZone(Computer(), CardZoneType::Deck, EffectTestBattle::kUnitC);
    const AICardChoicePriority priority(*battle);

    CardWappingTable& plain = NewCard(CardType::unit, 1, 4, 9);
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*InHand(plain)), 6);

    // Five damage at the best of the enemy's objects: the unit it kills (5 hit points, 3 attack) beats the
    // side (30 hit points). The after-use effects then hit from that target: one aimed at the select effect's
    // targets finds none here, one at the enemy side scores its 5 points.
    CardWappingTable& bolt = NewCard(CardType::magic, 1);
    bolt.eTargetRangeType = TargetRangeType::OtherTeam_All;
    bolt.lSelectCardMagicSystemEffectData = {Aimed(SystemEffectType::U_Dmg, TargetType::Target, 5)};
    bolt.lUsedCardSystemEffectData = {Aimed(SystemEffectType::U_Dmg, TargetType::S1EffectTarget, 5),
                                      Aimed(SystemEffectType::U_Dmg, TargetType::OtherTeam_Player, 5)};
    battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 2);
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*InHand(bolt)),
                    5 + std::sqrt(15.0f) * kKillWeight + 5);

    // A unit card while its board is full scores 0, even with an effect that would score.
    CardWappingTable& drawer = NewCard(CardType::unit, 1, 4, 9);
    drawer.lUsedCardSystemEffectData = {
        Aimed(SystemEffectType::P_Draw, TargetType::AttackerTeam_Player, 1, SystemEffectAIType::GET_CARD)};
    const RuntimeCardPtr drawerCard = InHand(drawer);
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*drawerCard), 6 + 7);
    // A draw is worth what the side can use even when it is aimed at nothing: a hand card has no unit.
    CardWappingTable& unaimedDrawer = NewCard(CardType::magic, 1);
    unaimedDrawer.lUsedCardSystemEffectData = {
        Aimed(SystemEffectType::P_Draw, TargetType::Attacker, 1, SystemEffectAIType::GET_CARD)};
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*InHand(unaimedDrawer)), 7);
    for (std::int32_t slot = 1; slot <= battle->tables.Configuration().slotMax; ++slot) {
        battle->PlaceUnit(Computer(), EffectTestBattle::kUnitC, slot);
    }
    EXPECT_EQ(priority.GetAICardChoicePriorityPoint(*drawerCard), 0.0f);

    // No card row, no score.
    EXPECT_EQ(priority.GetAICardChoicePriorityPoint(*battle->MakeCard(Computer(), 9999)), 0.0f);
}

// A card's select effect is worth, on the target chosen for it, what the effect's list worth gives on that
// target alone: by the calculation type, seen from the team the target stands on.
TEST_F(AIScoringTest, SelectEffectIsWorthItsListWorthOnTheChosenTarget) {
    // Two points of damage, which any unit here survives: 2 points of worth on either team.
    ScoredEffect(SystemEffectType::U_Dmg, false, StatType::HP, 1);
    battle->PlaceUnit(Computer(), EffectTestBattle::kUnitA, 1);
    battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 2);
    using T = SystemEffectAIType;
    using R = TargetRangeType;
    struct Case {
        const char* name;
        R range;
        T calculation;
        float expected;
    };
    const Case cases[] = {
        {"basic, an enemy unit", R::OtherTeam_Unit, T::Calcurate_Basic, 2},
        {"basic, an own unit", R::MyTeam_Unit, T::Calcurate_Basic, 2},
        {"enemy minus own, an enemy unit", R::OtherTeam_Unit, T::Calcurate_OtherUnit_Minus_PlayerUnit, 2},
        {"enemy minus own, an own unit: 0, never below", R::MyTeam_Unit,
         T::Calcurate_OtherUnit_Minus_PlayerUnit, 0},
        {"own minus enemy, an own unit", R::MyTeam_Unit, T::Calcurate_PlayerUnit_Minus_OtherUnit, 2},
        {"own minus enemy, an enemy unit: 0", R::OtherTeam_Unit, T::Calcurate_PlayerUnit_Minus_OtherUnit, 0},
        {"the enemy side", R::OtherTeam_Player, T::Calcurate_OtherUnit_Minus_PlayerUnit, 2},
        {"unknown calculation", R::OtherTeam_Unit, static_cast<T>(7), 0},
        {"nothing in range", R::None, T::Calcurate_Basic, 0},
    };
    const AICardChoicePriority priority(*battle);
    const AIEffectPriority listWorth(*battle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardWappingTable& row = NewCard(CardType::magic, 1);
        row.eTargetRangeType = c.range;
        row.lSelectCardMagicSystemEffectData = {
            Aimed(SystemEffectType::U_Dmg, TargetType::Target, 2, c.calculation)};
        const RuntimeCardPtr card = InHand(row);
        UnitBase* chosen = priority.GetTargetChoice().FindTarget(*card, row);
        const float point = priority.GetAICardChoicePriorityPoint(*card);
        EXPECT_FLOAT_EQ(point, c.expected);
        if (chosen) {
            EXPECT_EQ(point, listWorth.GetAITargetListSystemEffectPriorityPoint(
                                 *card, row.lSelectCardMagicSystemEffectData.front(), {chosen}));
        }
    }
}

// An effect aimed at the card's own unit hits that unit while the card stands on the board, and nothing
// while it is in the hand.
TEST_F(AIScoringTest, EffectOnTheCardsOwnUnitScoresOnlyWithTheUnit) {
    ScoredEffect(SystemEffectType::U_Hp_Heal, true, StatType::HP, 1);
    CardWappingTable& row = NewCard(CardType::unit, 1, 2, 8);  // strength 4
    row.lUsedCardSystemEffectData = {Aimed(SystemEffectType::U_Hp_Heal, TargetType::Attacker, 3)};
    const AICardChoicePriority priority(*battle);
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*InHand(row)), 4);
    BoardUnitBase& unit = battle->PlaceUnit(Computer(), row.table.index, 1);
    EffectTargetKinds::StatsOf(unit)->GetStat(StatType::HP)->maxValue = 99;
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*unit.runtimeCard), 4 + 3);
}

// The scores read the effect rows of the tables installed at the time: a row added after a score that found
// none, two effects whose rows could share a place when kept, and other tables installed and taken away.
TEST_F(AIScoringTest, ScoresReadTheEffectRowsAsTheTablesHaveThemNow) {
    const AICardChoicePriority priority(*battle);
    // Aimed at the enemy side, which survives the damage: the damage times the row's weight.
    const auto cardHitting = [this](SystemEffectType type) {
        CardWappingTable& row = NewCard(CardType::magic, 1);
        row.lUsedCardSystemEffectData = {Aimed(type, TargetType::OtherTeam_Player, 5)};
        return InHand(row);
    };
    // Two types of the same remainder by 64.
    const RuntimeCardPtr dmg = cardHitting(SystemEffectType::U_Dmg);
    const RuntimeCardPtr quick = cardHitting(SystemEffectType::P_Hand_Quick);

    EXPECT_EQ(priority.GetAICardChoicePriorityPoint(*quick), 0.0f);
    ScoredEffect(SystemEffectType::P_Hand_Quick, false, StatType::HP, 3);
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*quick), 15);

    ScoredEffect(SystemEffectType::U_Dmg, false, StatType::HP, 1);
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*dmg), 5);
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*quick), 15);
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*dmg), 5);

    {
        BattleTestTables other;
        SystemEffectTable& heavier = other.AddSystemEffect(SystemEffectType::U_Dmg, 0, 0);
        heavier.aiRef = static_cast<std::int32_t>(StatType::HP);
        heavier.weight = 4;
        EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*dmg), 20);
        EXPECT_EQ(priority.GetAICardChoicePriorityPoint(*quick), 0.0f);
    }
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*dmg), 5);
    EXPECT_FLOAT_EQ(priority.GetAICardChoicePriorityPoint(*quick), 15);
}

}  // namespace
