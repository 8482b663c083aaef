/*
 * Checks the path an effect record takes before it changes a stat: looking up the handler for its
 * type, testing its condition against attacker, target and defenders, and dropping the targets
 * that fail. Three units with different stats, placed anew for each test, serve as the subjects,
 * so most expected values follow from comparing their numbers. Some tests go through the whole
 * resolve call and read the attack it leaves behind, while others ask the condition check
 * directly. The last one enters through a unit's turn-start passive, where the effect has no
 * chosen target.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "battle/BoardUnitAttack.h"
#include "battle/SystemEffect.h"
#include "battle/SystemEffectCondition.h"
#include "tables/EnumNames.h"
#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/effects/EffectTestBattle.h"
#include "tests/support/EngineFixture.h"

using effect_test::EffectTestBattle;

namespace {

class SystemEffectCoreTest : public effect_test::EffectFixture {
protected:
    void SetUp() override {
        // The base has to run first: battle is a std::optional, and the placements below reach
        // through it.
        EffectFixture::SetUp();
        attacker =
            &battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 1);  // 3 atk, 5 hp, 1 agi, cost 2
        target =
            &battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitC, 1);  // 1 atk, 1 hp, 1 agi, cost 1
        defender =
            &battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitB, 2);  // 2 atk, 4 hp, 2 agi, cost 4
    }
    // The isGood flag decides which condition family counts the modifier: good ones feed the Buff
    // counts, bad ones the DeBuff counts, and both feed AllBuff. One of each on the attacker
    // therefore reads as 1, 1 and 2.
    static void AddBuff(BoardUnitBase& unit, StatType stat, bool isGood, SystemEffectType type) {
        // Value 0: the buff counts, the stat stays.
        unit.runtimeCard->statManager->GetStat(stat)->AddModifier(
            battle_test::MakeModifier(0, 2, isGood, BuffDecreaseTimingType::End_Turn, type), true);
    }

    // Hides the base fixture's Record, so calls in these tests take a condition where the base
    // takes a second value. The first effect value is fixed at 1, which is why a successful
    // U_Atk_Add raises attack by exactly one, and the delay stays at the base default of 0.5.
    static SystemEffectData Record(SystemEffectType type, SystemEffectConditionType condition = {},
                                   std::int32_t conditionValue = 0) {
        SystemEffectData data = EffectFixture::Record(type, 1);
        data.eConditionType = condition;
        data.nConditionValue1 = conditionValue;
        return data;
    }

    // Borrowed pointers to the units PlaceUnit returned; the fixture frees nothing through them.
    battle_test::TestBoardUnit* attacker = nullptr;
    battle_test::TestBoardUnit* target = nullptr;
    battle_test::TestBoardUnit* defender = nullptr;
};

// Handler names are built from the enum's own name table, so a newly named type without a handler
// called "SystemEffect_" plus its name fails here. Only none and U_Sleep are expected to have no
// handler, and for them the name must be empty.
TEST_F(SystemEffectCoreTest, EveryEffectTypeReachesTheHandlerOfItsName) {
    for (const auto& entry : GameCore::Utils::EnumNames<SystemEffectType>::kEntries) {
        const bool noHandler =
            entry.value == SystemEffectType::none || entry.value == SystemEffectType::U_Sleep;
        EXPECT_EQ(SystemEffect::HasHandler(entry.value), !noHandler) << entry.name;
        EXPECT_EQ(SystemEffect::GetHandlerName(entry.value),
                  noHandler ? std::string() : "SystemEffect_" + std::string(entry.name));
    }
    // A value cast from a plain number must be turned down too, so the lookup cannot assume it was
    // given a named type.
    EXPECT_FALSE(SystemEffect::HasHandler(static_cast<SystemEffectType>(9999 + 7)));
}

TEST_F(SystemEffectCoreTest, ResolveDropsFailedTargetsFromTheCallersListBeforeTheHandlerRuns) {
    // The condition asks for at most 3 hit points: the target with 1 stays, the defender with 4 is
    // dropped. The target's attack then goes from 1 to 2, while the defender keeps the 2 it
    // started with.
    SystemEffect::UnitList targets{target, defender};
    // Empty but present: passing a null list instead would make this stat condition fail even for
    // the target that meets it.
    const SystemEffect::UnitList defenders;
    const float wait = effects->SystemEffect_Resolve(
        attacker->runtimeCard,
        Record(SystemEffectType::U_Atk_Add, SystemEffectConditionType::Target_HP_Below, 3), attacker, targets,
        &defenders);

    EXPECT_FLOAT_EQ(wait, 0.5f);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], target);
    EXPECT_EQ(target->runtimeCard->statManager->GetAtk(), 2);
    EXPECT_EQ(defender->runtimeCard->statManager->GetAtk(), 2);
    EXPECT_GT(attacker->buffRedraws, 0);  // a wait redraws every unit's buffs
}

TEST_F(SystemEffectCoreTest, ResolveWithNothingLeftReturnsZeroAndRedrawsNothing) {
    const SystemEffect::UnitList defenders;
    struct Case {
        const char* name;
        bool withCard;
        SystemEffectData data;
    };
    // Each row stops the resolve for a different reason, and all must end alike: zero wait, no
    // buff redraw and no change of attack.
    const Case cases[] = {
        {"every target fails", true,
         Record(SystemEffectType::U_Atk_Add, SystemEffectConditionType::Target_HP_Above, 50)},
        {"no using card", false, Record(SystemEffectType::U_Atk_Add)},
        {"sleep is no card effect", true, Record(SystemEffectType::U_Sleep)},
        {"type none", true, Record(SystemEffectType::none)},
    };
    for (const Case& c : cases) {
        SystemEffect::UnitList targets{target};
        // The same target serves every row, so the redraw count is read again before each call and
        // compared with itself, not with zero.
        const int redraws = target->buffRedraws;
        EXPECT_EQ(effects->SystemEffect_Resolve(c.withCard ? attacker->runtimeCard : nullptr, c.data,
                                                attacker, targets, &defenders),
                  0.0f)
            << c.name;
        EXPECT_EQ(target->buffRedraws, redraws) << c.name;
        EXPECT_EQ(target->runtimeCard->statManager->GetAtk(), 1) << c.name;
    }
}

// Attacker: 3 atk, 5 hp, 1 agi, cost 2, one good and one bad buff. Target: 1, 1, 1, 1, no buff.
// Defender: 2, 4, 2, 4, two bad buffs.
TEST_F(SystemEffectCoreTest, EveryConditionTypeReadsItsQuantitySubjectAndTest) {
    // These four modifiers give the buff rows their numbers, good then bad: attacker 1 and 1,
    // target 0 and 0, defender 0 and 2. They must be added before the table is run, as the
    // specific-buff and count rows depend on them.
    AddBuff(*attacker, StatType::ATK, true, SystemEffectType::U_Atk_Add);
    AddBuff(*attacker, StatType::HP, false, SystemEffectType::U_Poison);
    AddBuff(*defender, StatType::ATK, false, SystemEffectType::U_Atk_Sub);
    AddBuff(*defender, StatType::AGI, false, SystemEffectType::U_Agi_Sub);
    using T = SystemEffectConditionType;
    struct Case {
        T type;
        std::int32_t value;
        bool expected;
    };
    // Above and Below include the limit: attack 3 passes Attacker_ATK_Above with 3, and hit points
    // 1 pass Target_HP_Below with 1. The Compare rows set the subject against the attacker and are
    // strict, so the target's agility of 1 against the attacker's 1 is neither High nor Low. Those
    // rows carry 0 because the attacker's own quantity takes the place of a limit.
    const Case cases[] = {
        {T::None, 0, true},
        {T::Attacker_ATK_Above, 3, true},
        {T::Attacker_ATk_Below, 2, false},
        {T::Target_Compare_ATK_High, 0, false},
        {T::Target_Compare_ATK_Low, 0, true},
        {T::Target_ATK_Above, 2, false},
        {T::Target_ATk_Below, 1, true},
        {T::Defender_Compare_ATK_High, 0, false},
        {T::Defender_Compare_ATK_Low, 0, true},
        {T::Defender_ATK_Above, 2, true},
        {T::Defender_ATk_Below, 1, false},
        {T::Attacker_HP_Above, 5, true},
        {T::Attacker_HP_Below, 4, false},
        {T::Target_Compare_HP_High, 0, false},
        {T::Target_Compare_HP_Low, 0, true},
        {T::Target_HP_Above, 2, false},
        {T::Target_HP_Below, 1, true},
        {T::Defender_Compare_HP_High, 0, false},
        {T::Defender_Compare_HP_Low, 0, true},
        {T::Defender_HP_Above, 4, true},
        {T::Defender_HP_Below, 3, false},
        {T::Attacker_AGI_Above, 2, false},
        {T::Attacker_AGI_Below, 1, true},
        {T::Target_Compare_AGI_High, 0, false},
        {T::Target_Compare_AGI_Low, 0, false},
        {T::Target_AGI_Above, 1, true},
        {T::Target_AGI_Below, 0, false},
        {T::Defender_Compare_AGI_High, 0, true},
        {T::Defender_Compare_AGI_Low, 0, false},
        {T::Defender_AGI_Above, 3, false},
        {T::Defender_AGI_Below, 2, true},
        {T::Attacker_Cost_Above, 2, true},
        {T::Attacker_Cost_Below, 1, false},
        {T::Target_Compare_Cost_High, 0, false},
        {T::Target_Compare_Cost_Low, 0, true},
        {T::Target_Cost_Above, 1, true},
        {T::Target_Cost_Below, 0, false},
        {T::Defender_Compare_Cost_High, 0, true},
        {T::Defender_Compare_Cost_Low, 0, false},
        {T::Defender_Cost_Above, 4, true},
        {T::Defender_Cost_Below, 3, false},
        {T::Attacker_Specific_Buff, 9050, true},
        {T::Target_Specific_Buff, 9050, false},
        {T::Defender_Specific_Buff, 9060, true},
        {T::Attacker_Buff_Count_Above, 1, true},
        {T::Attacker_Buff_Count_Below, 0, false},
        {T::Target_Compare_Buff_High, 0, false},
        {T::Target_Compare_Buff_Low, 0, true},
        {T::Target_Buff_Count_Above, 1, false},
        {T::Target_Buff_Count_Below, 0, true},
        {T::Defender_Compare_Buff_High, 0, false},
        {T::Defender_Compare_Buff_Low, 0, true},
        {T::Defender_Buff_Count_Above, 1, false},
        {T::Defender_Buff_Count_Below, 0, true},
        {T::Attacker_DeBuff_Count_Above, 2, false},
        {T::Attacker_DeBuff_Count_Below, 1, true},
        {T::Target_Compare_DeBuff_High, 0, false},
        {T::Target_Compare_DeBuff_Low, 0, true},
        {T::Target_DeBuff_Count_Above, 1, false},
        {T::Target_DeBuff_Count_Below, 0, true},
        {T::Defender_Compare_DeBuff_High, 0, true},
        {T::Defender_Compare_DeBuff_Low, 0, false},
        {T::Defender_DeBuff_Count_Above, 2, true},
        {T::Defender_DeBuff_Count_Below, 1, false},
        {T::Attacker_AllBuff_Count_Above, 2, true},
        {T::Attacker_AllBuff_Count_Below, 1, false},
        {T::Target_AllBuff_Count_Above, 1, false},
        {T::Target_AllBuff_Count_Below, 0, true},
        {T::Defender_AllBuff_Count_Above, 2, true},
        {T::Defender_AllBuff_Count_Below, 1, false},
        {T::Defender_Dead, 1, false},
        {T::Defender_No_Dead, 0, true},
    };
    std::set<T> covered;
    const SystemEffect::UnitList defenders{defender};
    for (const Case& c : cases) {
        covered.insert(c.type);
        EXPECT_EQ(SystemEffectCondition::CheckCondition(Record(SystemEffectType::U_Dmg, c.type, c.value),
                                                        attacker, target, &defenders),
                  c.expected)
            << EnumName(c.type);
    }
    // Walks the enum's name table to find conditions without a row above, so adding a named
    // condition type means adding a case for it.
    for (const auto& entry : GameCore::Utils::EnumNames<T>::kEntries) {
        EXPECT_TRUE(covered.count(entry.value)) << "no case for " << entry.name;
    }
}

TEST_F(SystemEffectCoreTest, SidesAndMissingSubjectsFailConditionsThatNeedQuantities) {
    using T = SystemEffectConditionType;
    // The empty list and the null pointer are kept apart on purpose, since the condition check
    // treats them differently.
    const SystemEffect::UnitList defenders{defender};
    const SystemEffect::UnitList noDefenders;
    struct Case {
        const char* name;
        T type;
        std::int32_t value;
        UnitBase* attackerObject;
        UnitBase* targetObject;
        const SystemEffect::UnitList* defenderList;
        bool expected;
    };
    // The limit of 0 is one that real units would pass, so a false result comes from the missing
    // or unsuitable subject and not from the number. Defender_No_Dead still holds without a list,
    // because a null list counts as zero dead and zero is within the limit of 0. A condition code
    // that is not defined fails instead of letting the effect through.
    const Case cases[] = {
        {"a side as target", T::Target_HP_Above, 0, attacker, &battle->Other(), &defenders, false},
        {"a side as attacker of a comparison", T::Target_Compare_ATK_Low, 0, &battle->My(), target,
         &defenders, false},
        {"no attacker", T::Target_Compare_ATK_Low, 0, nullptr, target, &defenders, false},
        {"no defender", T::Defender_HP_Above, 0, attacker, target, &noDefenders, false},
        {"no defender list for a stat condition", T::Target_HP_Above, 0, attacker, target, nullptr, false},
        {"no defender list, none dead", T::Defender_No_Dead, 0, attacker, target, nullptr, true},
        {"an undefined code", static_cast<T>(5012), 0, attacker, target, &defenders, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemEffectCondition::CheckCondition(Record(SystemEffectType::U_Dmg, c.type, c.value),
                                                        c.attackerObject, c.targetObject, c.defenderList),
                  c.expected)
            << c.name;
    }
}

TEST_F(SystemEffectCoreTest, DeadDefendersAreFlaggedOrOutOfHitPoints) {
    const SystemEffect::UnitList defenders{defender, target};
    // Counts before anything is changed, so the later 2 can only come from the two changes below.
    EXPECT_EQ(SystemEffectCondition::GetDeadUnitCount(&defenders), 0);
    EXPECT_EQ(SystemEffectCondition::GetDeadUnitCount(nullptr), 0);
    // Each unit dies by one sign only: the target has 0 hit points without its flag being set
    // here, and the defender is flagged while still holding 4. A count of 2 shows that either sign
    // is enough.
    target->runtimeCard->statManager->GetStat(StatType::HP)->SetBaseValue(0);
    defender->bDead = true;
    EXPECT_EQ(SystemEffectCondition::GetDeadUnitCount(&defenders), 2);
    // The limit is inclusive here as well: two dead satisfy a required 2.
    EXPECT_TRUE(SystemEffectCondition::CheckCondition(
        Record(SystemEffectType::U_Dmg, SystemEffectConditionType::Defender_Dead, 2), attacker, target,
        &defenders));
}

// A unit's turn-start passive has no target and so no defender; a condition on the unit's own stats must
// still be asked, of an empty defender list, where no list at all fails every such condition.
TEST_F(SystemEffectCoreTest, AnUntargetedPassiveAsksAConditionOnItsOwnStats) {
    constexpr std::int64_t kPassiveUnit = 190;  // 3 attack; +1 attack to itself at its turn start
    struct Case {
        const char* name;
        std::int32_t atkAtLeast;
        std::int32_t atkAfter;
        std::int32_t slot;
    };
    // Both passes use the same 3 attack. A limit of 3 is met and gives 3 + 1 = 4; a limit of 4 is
    // missed and leaves 3. The slots differ because the first unit stays on the board, and slot 1
    // already holds the attacker from SetUp.
    for (const Case& c : {Case{"Met", 3, 4, 3}, Case{"Missed", 4, 3, 4}}) {
        CardWappingTable& row = battle->tables.AddCard(kPassiveUnit, CardType::unit, 1, 3, 5, 1);
        SystemEffectData passive =
            Record(SystemEffectType::U_Atk_Add, SystemEffectConditionType::Attacker_ATK_Above, c.atkAtLeast);
        // The attacker of a passive is the unit that owns it, so the added attack lands on the
        // unit itself.
        passive.eSkillTargetType = TargetType::Attacker;
        passive.nTargetCount = 1;
        passive.eSystemEffectTimingType = UnitRepeatPassiveSystemEffectTimingType::Start_Turn;
        // Assigned, not appended, so the card has just this one passive, and set before the unit
        // is placed from the row.
        row.lUnitSystemEffectData = {passive};
        BoardUnitBase& unit = battle->PlaceUnit(My(), kPassiveUnit, c.slot);

        // The timing must match the one stored in the passive. The attack is read straight
        // afterwards without stepping the clock, so the change has to be made within the call.
        BoardUnitAttack(*battle).SystemEffectUnitPassive(unit,
                                                         UnitRepeatPassiveSystemEffectTimingType::Start_Turn);
        EXPECT_EQ(unit.statManager->GetAtk(), c.atkAfter) << c.name;
    }
}

}  // namespace
