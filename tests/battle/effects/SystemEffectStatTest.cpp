/*
 * Runs the effects that change hit points, attack, agi and modifiers by calling their SystemEffect
 * methods directly on a small two-sided battle. A test places targets, prepares their stats, runs
 * an effect with a record built from a type and its values, then compares the returned wait, the
 * stats and the feedback lines. TakeLines hands over the lines gathered so far and empties them,
 * so a second call in a test sees only what came in between. Effects that need a source get
 * useCard, the card of the unit on slot 1 of the my side.
 */
#include <gtest/gtest.h>

#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/effects/EffectTestBattle.h"

using effect_test::EffectTestBattle;
using Lines = std::vector<std::string>;

namespace {

// The base SetUp has to run first, because it provides the battle on which the user is placed. The
// user therefore stands on the board in every test here and counts wherever an effect counts
// units.
class SystemEffectStatTest : public effect_test::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        user = &battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 1);
        useCard = user->runtimeCard;
    }

    // Dereferences the card and its manager without a check, so it is meant for units that
    // PlaceUnit has put on the board.
    static StatManager& Stats(BoardUnitBase& unit) { return *unit.runtimeCard->statManager; }
    static void Give(BoardUnitBase& unit, StatType stat, std::int32_t value, bool good,
                     BuffDecreaseTimingType timing = BuffDecreaseTimingType::End_Turn) {
        // The modifier lasts 2 turns of the given timing. One spent turn leaves it in place with a
        // duration of 1, which lets a test see that exactly one was spent.
        Stats(unit).AddBuff(stat, battle_test::MakeModifier(value, 2, good, timing), nullptr, true);
    }

    battle_test::TestBoardUnit* user = nullptr;
    RuntimeCardPtr useCard;
};

// The modifier on ATK has value 0 because it only serves as a turn counter: its duration falls
// from 2 to 1 although the 3 damage is refused. The refusal shows as a wait of 0, hit points still
// at 5 and a single SHIELD line in place of the damage set.
TEST_F(SystemEffectStatTest, DamageOnAnImmortalUnitIsRefusedButStillSpendsADamageTimedTurn) {
    BoardUnitBase& unit = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 2);
    Give(unit, StatType::Immortal, 1, true);
    Give(unit, StatType::ATK, 0, true, BuffDecreaseTimingType::UnitDamageAndSkillDamage);
    SystemEffect::UnitList targets{&unit};

    EXPECT_EQ(effects->SystemEffect_U_Dmg(Record(SystemEffectType::U_Dmg, 3), useCard, targets), 0.0f);
    EXPECT_EQ(Stats(unit).GetHp(), 5);
    EXPECT_EQ(TakeLines(), (Lines{"SHIELD@other/2"}));
    EXPECT_EQ(Stats(unit).GetStat(StatType::ATK)->GetBuff()->duration, 1);
}

// Of the 5 damage the shield of 3 absorbs 3, and the remaining 2 come off the side's 30 hit
// points, leaving 28.
TEST_F(SystemEffectStatTest, DamageToASideTakesTheShieldFirstAndShowsTheDamageSet) {
    StatManager& side = *battle->Other().statManager;
    side.AddPlayerShiledHP(3);
    SystemEffect::UnitList targets{&battle->Other()};
    EXPECT_EQ(effects->SystemEffect_U_Dmg(Record(SystemEffectType::U_Dmg, 5), useCard, targets), 0.5f);
    EXPECT_EQ(side.GetStatValue(StatType::Player_ShieldHP), 0);
    EXPECT_EQ(side.GetStatValue(StatType::HP), 28);
    EXPECT_EQ(TakeLines(), (Lines{"AURA_RED@other", "icon:U_Dmg@other", "shake@other"}));
}

// The damage is the record's value times a count. A count of zero, or a missing defender list,
// leaves the hit points at 5 and shows nothing, yet the wait is still 0.5, so the wait alone does
// not tell whether anything was hit.
TEST_F(SystemEffectStatTest, CountedDamageScalesByItsCountAndReturnsAtOnceWithoutOne) {
    BoardUnitBase& unit = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 2);
    BoardUnitBase& deadOne = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitC, 3);
    // Only the flag is set, so the unit keeps its slot: it is the one dead defender for Deadcount
    // (2 x 1, 5 to 3) and still one of the three units for Unitcount (1 x 3, 5 to 2).
    deadOne.bDead = true;
    const SystemEffect::UnitList noDead{&unit};
    const SystemEffect::UnitList oneDead{&unit, &deadOne};
    // Gives the mana row a count of zero. The mana is read from the side that owns the card in
    // use, not from the target's side.
    battle->My().statManager->GetStat(StatType::MANA_COST)->SetBaseValue(0);
    struct Case {
        const char* name;
        std::function<float(SystemEffect::UnitList&)> run;
        std::int32_t hpAfter;
    };
    const Case cases[] = {
        {"no dead defender",
         [&](auto& t) {
             return effects->SystemEffect_U_Dmg_Deadcount(Record(SystemEffectType::U_Dmg_Deadcount, 2),
                                                          useCard, t, &noDead);
         },
         5},
        {"no defender list",
         [&](auto& t) {
             return effects->SystemEffect_U_Dmg_Deadcount(Record(SystemEffectType::U_Dmg_Deadcount, 2),
                                                          useCard, t, nullptr);
         },
         5},
        {"the owner has no mana",
         [&](auto& t) {
             return effects->SystemEffect_U_Dmg_Mana(Record(SystemEffectType::U_Dmg_Mana, 2), useCard, t);
         },
         5},
        {"one dead defender",
         [&](auto& t) {
             return effects->SystemEffect_U_Dmg_Deadcount(Record(SystemEffectType::U_Dmg_Deadcount, 2),
                                                          useCard, t, &oneDead);
         },
         3},
        {"three units on the boards",
         [&](auto& t) {
             return effects->SystemEffect_U_Dmg_Unitcount(Record(SystemEffectType::U_Dmg_Unitcount, 1),
                                                          useCard, t);
         },
         2},
    };
    for (const Case& c : cases) {
        // All rows share one unit, so its hit points go back to 5 before each run; otherwise the
        // damage of one row would carry over into the next.
        Stats(unit).GetStat(StatType::HP)->SetBaseValue(5);
        SystemEffect::UnitList targets{&unit};
        TakeLines();
        EXPECT_EQ(c.run(targets), 0.5f) << c.name;
        EXPECT_EQ(Stats(unit).GetHp(), c.hpAfter) << c.name;
        // Lines are expected exactly when the hit points changed, so a row with hpAfter 5 also
        // asserts silence.
        EXPECT_EQ(TakeLines().empty(), c.hpAfter == 5) << c.name;
    }

    // With 2 mana and a value of 3 the damage is 6, which takes the side from 30 to 24.
    battle->My().statManager->GetStat(StatType::MANA_COST)->SetBaseValue(2);
    SystemEffect::UnitList side{&battle->Other()};
    effects->SystemEffect_U_Dmg_Mana(Record(SystemEffectType::U_Dmg_Mana, 3), useCard, side);
    EXPECT_EQ(battle->Other().statManager->GetHp(), 24);
}

// The record carries no value, as the amount comes from the target. The unit's 3 attack exceeds
// its 2 hit points, and the result stops at 0 instead of going to -1. The side loses nothing but
// still gets the full set of damage lines.
TEST_F(SystemEffectStatTest, SelfDamageHitsUnitsWithTheirOwnAttackAndOnlyShakesSides) {
    BoardUnitBase& unit = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 2);  // 3 attack
    Stats(unit).GetStat(StatType::HP)->SetBaseValue(2);
    SystemEffect::UnitList targets{&unit, &battle->Other()};
    EXPECT_EQ(effects->SystemEffect_U_Dmg_Self(Record(SystemEffectType::U_Dmg_Self), useCard, targets), 0.5f);
    EXPECT_EQ(Stats(unit).GetStatValue(StatType::HP), 0);
    EXPECT_EQ(battle->Other().statManager->GetHp(), 30);
    EXPECT_EQ(TakeLines(), (Lines{"AURA_RED@other/2", "icon:U_Dmg_Self@other/2", "shake@other/2",
                                  "AURA_RED@other", "icon:U_Dmg_Self@other", "shake@other"}));
}

// The steps build on each other, so their order matters. Attack goes 2 - 5, held at 1, then 1 + 4
// = 5; agi goes 2 + 2 = 4, then 4 - 9, held at 0. The lower bound is thus 1 for attack but 0 for
// agi.
TEST_F(SystemEffectStatTest, RaisingAndLoweringStopAtTheBoundsAndShowAtEveryTarget) {
    BoardUnitBase& unit = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitB, 2);  // 2 atk, 2 agi
    SystemEffect::UnitList targets{&unit, &battle->Other()};
    effects->SystemEffect_U_Atk_Sub(Record(SystemEffectType::U_Atk_Sub, 5), targets);
    EXPECT_EQ(Stats(unit).GetAtk(), 1);  // a unit keeps 1 attack
    EXPECT_EQ(TakeLines(), (Lines{"AURA_RED@other/2", "icon:U_Atk_Sub@other/2", "AURA_RED@other",
                                  "icon:U_Atk_Sub@other"}));
    EXPECT_EQ(effects->SystemEffect_U_Atk_Add(Record(SystemEffectType::U_Atk_Add, 4), targets), 0.5f);
    EXPECT_EQ(Stats(unit).GetAtk(), 5);
    EXPECT_EQ(battle->Other().statManager->GetAtk(), 0);  // a side has no attack to change
    effects->SystemEffect_U_Agi_Add(Record(SystemEffectType::U_Agi_Add, 2), targets);
    EXPECT_EQ(Stats(unit).GetStatValue(StatType::AGI), 4);
    EXPECT_EQ(battle->Other().GetTurnSpeed(), 5);
    effects->SystemEffect_U_Agi_Sub(Record(SystemEffectType::U_Agi_Sub, 9), targets);
    EXPECT_EQ(Stats(unit).GetStatValue(StatType::AGI), 0);
}

// The unit goes from 1 to 16, well past the 5 it was placed with, while the side would reach 20 +
// 15 = 35 and is held at 30.
TEST_F(SystemEffectStatTest, HealingIsCappedAndShowsOnlyTheIcon) {
    BoardUnitBase& unit = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 2);
    Stats(unit).GetStat(StatType::HP)->SetBaseValue(1);
    battle->My().statManager->AddHP(nullptr, -10, SystemEffectType::none);
    SystemEffect::UnitList targets{&unit, &battle->My()};
    EXPECT_EQ(effects->SystemEffect_U_Hp_Heal(Record(SystemEffectType::U_Hp_Heal, 15), useCard, targets),
              0.5f);
    EXPECT_EQ(Stats(unit).GetHp(), 16);
    EXPECT_EQ(battle->My().statManager->GetHp(), 30);  // a side's maximum is its starting hit points
    EXPECT_EQ(TakeLines(), (Lines{"icon:U_Hp_Heal@other/2", "icon:U_Hp_Heal@my"}));
}

// A trade lowers one stat to the record's value and adds the difference to the other: hp 5 down to
// 1 moves 4, so attack becomes 3 + 4 = 7. The hp column leaves out the +2 modifier, which is added
// to the expectation for effects that keep it.
TEST_F(SystemEffectStatTest, SettingAndTradingStatsOnUnitsOnly) {
    BoardUnitBase& unit = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 2);  // 3 atk, 5 hp
    struct Case {
        const char* name;
        SystemEffectType type;
        std::int32_t value;
        std::int32_t atk;
        std::int32_t hp;
    };
    const Case cases[] = {
        {"hp into atk down to 1", SystemEffectType::U_Hp_To_Atk, 1, 7, 1},
        {"hp into atk above the hit points moves nothing", SystemEffectType::U_Hp_To_Atk, 9, 3, 5},
        {"atk into hp down to 1", SystemEffectType::U_Atk_To_Hp, 1, 1, 7},
        {"hp set", SystemEffectType::U_Hp_Change, 8, 3, 8},
        {"atk set", SystemEffectType::U_Atk_Change, 6, 6, 5},
    };
    for (const Case& c : cases) {
        Stats(unit).GetStat(StatType::ATK)->SetBaseValue(3);
        // Only the attack's modifiers are cleared here. The +2 on hp that the attack trade leaves
        // behind is dropped by the next row, which sets hp, so keep that row between the two that
        // leave hp modifiers alone.
        Stats(unit).GetStat(StatType::ATK)->RemoveModifierAll();
        Stats(unit).GetStat(StatType::HP)->SetBaseValue(5);
        Give(unit, StatType::HP, 2, true);  // every trade and set drops the stat's modifiers first
        Give(unit, StatType::ATK, 0, true);
        SystemEffect::UnitList targets{&battle->Other(), &unit};
        TakeLines();
        const SystemEffectData data = Record(c.type, c.value);
        float wait = 0;
        switch (c.type) {
            case SystemEffectType::U_Hp_To_Atk:
                wait = effects->SystemEffect_U_Hp_To_Atk(data, targets);
                break;
            case SystemEffectType::U_Atk_To_Hp:
                wait = effects->SystemEffect_U_Atk_To_Hp(data, targets);
                break;
            case SystemEffectType::U_Hp_Change:
                wait = effects->SystemEffect_U_Hp_Change(data, useCard, targets);
                break;
            // Stands for U_Atk_Change, the one remaining type in the table. A new row of another
            // type needs its own case, or it would run this effect.
            default:
                wait = effects->SystemEffect_U_Atk_Change(data, targets);
                break;
        }
        EXPECT_EQ(wait, 0.5f) << c.name;
        // The two effects that start from attack leave hp modifiers in place, so the attack trade
        // ends at 5 + 2 moved + 2 from the modifier = 9.
        const bool hpModifiersDropped =
            c.type != SystemEffectType::U_Atk_To_Hp && c.type != SystemEffectType::U_Atk_Change;
        EXPECT_EQ(Stats(unit).GetAtk(), c.atk) << c.name;
        EXPECT_EQ(Stats(unit).GetStatValue(StatType::HP), c.hp + (hpModifiersDropped ? 0 : 2)) << c.name;
        EXPECT_EQ(TakeLines().size(), 2u) << c.name;  // the side is skipped whole
    }
}

// The record's first value selects the kind of modifier and the second limits how many go. With 2
// as the kind, the harmful one on HP goes and the good one on ATK stays. A target that loses
// nothing adds no lines, and if no target loses anything the wait is 0.
TEST_F(SystemEffectStatTest, DispelShowsOnlyWhereABuffWasRemoved) {
    BoardUnitBase& plain = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 2);
    BoardUnitBase& buffed = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 3);
    Give(buffed, StatType::ATK, 1, true);
    Give(buffed, StatType::HP, 1, false);
    SystemEffect::UnitList onlyPlain{&plain};
    EXPECT_EQ(effects->SystemEffect_U_Dispel(Record(SystemEffectType::U_Dispel, 1, 5), onlyPlain), 0.0f);
    EXPECT_TRUE(TakeLines().empty());

    SystemEffect::UnitList both{&plain, &buffed};
    EXPECT_EQ(effects->SystemEffect_U_Dispel(Record(SystemEffectType::U_Dispel, 2, 5), both), 0.5f);
    EXPECT_EQ(Stats(buffed).GetBuffCount(true, true), 1);  // only the harmful one went
    EXPECT_EQ(TakeLines(), (Lines{"AURA_GREEN@other/3", "icon:U_Dispel@other/3"}));
}

TEST_F(SystemEffectStatTest, DrainNeedsTheUsersUnitAndMovesOnlyWhatWasTaken) {
    BoardUnitBase& unit = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitB, 2);  // 2 atk, 4 hp
    SystemEffect::UnitList targets{&unit};
    // A card in hand has no unit to receive the drained stats, so the effect returns 0 and takes
    // nothing from the target.
    const RuntimeCardPtr magic =
        battle->AddToZone(battle->My(), CardZoneType::Hand, EffectTestBattle::kMagic);
    EXPECT_EQ(effects->SystemEffect_U_Drain(Record(SystemEffectType::U_Drain, 3, 2), magic, targets), 0.0f);
    EXPECT_EQ(Stats(unit).GetAtk(), 2);

    // Starting the user at 1 makes the gain readable: the target drops from 4 to 2 and the user
    // rises from 1 to 3.
    Stats(*user).GetStat(StatType::HP)->SetBaseValue(1);
    EXPECT_EQ(effects->SystemEffect_U_Drain(Record(SystemEffectType::U_Drain, 3, 2), useCard, targets), 0.5f);
    EXPECT_EQ(Stats(unit).GetAtk(), 1);
    EXPECT_EQ(Stats(*user).GetAtk(), 4);  // took 1, as a unit keeps 1 attack
    EXPECT_EQ(Stats(unit).GetHp(), 2);
    EXPECT_EQ(Stats(*user).GetHp(), 3);
    EXPECT_EQ(TakeLines(), (Lines{"icon:U_Drain@other/2", "icon:U_Drain@my/1"}));
}

TEST_F(SystemEffectStatTest, ALethalBlowSendsTheUnitToTheGraveWhileTheDamageStepGoesOn) {
    BoardUnitBase& unit = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 2);
    // As the battle screen's unit does: it dies when its hit points run out, and its card resets in the grave.
    Stats(unit).GetStat(StatType::HP)->onValueChanged.Subscribe([&unit](std::int32_t, std::int32_t to) {
        if (to <= 0) {
            unit.Dead();
        }
    });
    // Gives the damage step a timed modifier to deal with on a card that has been reset in the
    // meantime.
    Give(unit, StatType::ATK, 0, true, BuffDecreaseTimingType::UnitDamageAndSkillDamage);
    SystemEffect::UnitList targets{&unit, &battle->Other()};
    EXPECT_EQ(effects->SystemEffect_U_Dmg(Record(SystemEffectType::U_Dmg, 9), useCard, targets), 0.5f);
    EXPECT_TRUE(unit.bDead);
    EXPECT_TRUE(battle->Other().GetZone(CardZoneType::Board)->GetCards().empty());
    ASSERT_EQ(battle->Other().GetZone(CardZoneType::Dead)->GetCards().size(), 1u);
    EXPECT_EQ(Stats(unit).GetHp(), 5);  // reset from its record
    EXPECT_EQ(battle->Other().statManager->GetHp(), 21);
    EXPECT_EQ(battle->UnitOnSlot(false, 2), nullptr);
}

}  // namespace
