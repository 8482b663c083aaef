/*
 * Exercises how a stat combines its base value with a list of modifiers, when it raises its change
 * event, and how effect data becomes a modifier. The stat tests build a Stat from an id, a base, a
 * minimum and a maximum, feed it through AddModifier and read back the effective value.
 * ValueChanges records the old and new value of events from the moment it is attached, so it is
 * created after the setup modifiers to keep those out of its list. The modifier tests need a live
 * BattleTestTables while a Modifier is built, because the constructor looks up the effect's row
 * there.
 */
#include <gtest/gtest.h>

#include "battle/Modifier.h"
#include "battle/Stat.h"
#include "tables/SystemEffectData.h"
#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/BattleTestTables.h"

using battle_test::MakeModifier;
using battle_test::ValueChanges;
using Duelframe::Modifier;
using Duelframe::Stat;

namespace {

constexpr std::int32_t kPermanent = Modifier::PERMANENT;

// The clamp is applied to the finished sum, not to each step: 5 + 3 - 10 gives -2, which reads as
// 0. The last case adds two modifiers of 2000000000, a sum beyond 32 bits, and still expects 999,
// so the addition must not wrap before the clamp.
TEST(StatTest, EffectiveValueIsBasePlusModifiersClampedToBounds) {
    struct Case {
        std::int32_t base, min, max;
        std::vector<std::pair<std::int32_t, std::int32_t>> modifiers;  // value, duration
        std::int32_t expected;
    };
    const Case cases[] = {
        {5, 0, 999, {{3, kPermanent}, {-10, 2}}, 0},
        {5, 0, 999, {{3, kPermanent}}, 8},
        {-2, 0, 999, {}, 0},  // a spent base below the bounds reads as the minimum
        {5, 0, 999, {{2000, kPermanent}}, 999},
        {0, 1, 999, {}, 1},
        {5, 0, 999, {{2000000000, kPermanent}, {2000000000, kPermanent}}, 999},
    };
    for (const Case& c : cases) {
        Stat stat(1, c.base, c.min, c.max);
        for (const auto& [value, duration] : c.modifiers) {
            // No case holds more than one modifier with a turn limit, so the replacement rule
            // cannot refuse an addition here; permanent ones stack freely.
            ASSERT_TRUE(stat.AddModifier(MakeModifier(value, duration), true));
        }
        EXPECT_EQ(stat.GetEffectiveValue(), c.expected) << "base " << c.base;
    }
}

// The effective value starts at 5 + 3 - 10 = -2, clamped to 0. The debuff has two turns: the first
// spend only lowers its duration, the second removes it and leaves 5 + 3 = 8.
TEST(StatTest, ExpiredDebuffLiftsTheValueAndOnlyRemovalRaisesTheEvent) {
    Stat stat(1, 5, 0, 999);
    stat.AddModifier(MakeModifier(3, kPermanent), true);
    stat.AddModifier(MakeModifier(-10, 2, false), true);
    ValueChanges changes(stat);

    // The return value says that a modifier matched the timing, not that the value changed, hence
    // true together with an empty event list.
    EXPECT_TRUE(stat.SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
    EXPECT_TRUE(changes.calls.empty());
    EXPECT_EQ(stat.GetEffectiveValue(), 0);
    EXPECT_TRUE(stat.SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
    EXPECT_EQ(stat.GetEffectiveValue(), 8);
    ASSERT_EQ(changes.calls.size(), 1u);
    // The old value in the event is the clamped 0, not the raw sum of -2.
    EXPECT_EQ(changes.calls[0], std::make_pair(0, 8));
    // The permanent modifier never loses turns.
    EXPECT_FALSE(stat.SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
}

// A stat holds one turn-limited modifier at a time. A newcomer takes its place only when the flag
// is set and its duration is strictly greater; otherwise AddModifier returns false and leaves the
// first one untouched.
TEST(StatTest, SecondBuffReplacesTheFirstOnlyByTheDurationRule) {
    struct Case {
        std::int32_t oldDuration, newDuration;
        bool flag;
        bool added;
    };
    const Case cases[] = {
        {2, 3, true, true},                         // longer replaces
        {2, 2, true, false},                        // equal stays
        {3, 2, true, false}, {2, 9, false, false},  // without the flag a buff with turns left always stays
        {2, 0, true, false},                        // no turns left
    };
    for (const Case& c : cases) {
        Stat stat(1, 5, 0, 999);
        ASSERT_TRUE(stat.AddModifier(MakeModifier(1, c.oldDuration), true));
        ValueChanges changes(stat);
        EXPECT_EQ(stat.AddModifier(MakeModifier(2, c.newDuration), c.flag), c.added)
            << c.oldDuration << " -> " << c.newDuration;
        ASSERT_EQ(stat.GetBuffCount(true, true), 1);
        EXPECT_EQ(stat.GetBuff()->duration, c.added ? c.newDuration : c.oldDuration);
        // Replacing swaps value 1 for value 2, so the stat goes from 6 to 7 and reports it as a
        // single event rather than one for the removal and one for the addition. A refused
        // modifier raises none.
        EXPECT_EQ(changes.calls.size(), c.added ? 1u : 0u);
    }
}

// Permanent modifiers bypass the replacement rule: both are accepted with the flag false although
// a buff with turns left is present. All three count towards the value, 5 + 1 + 4 + 4 = 14, but
// the buff queries see only the one with a duration.
TEST(StatTest, PermanentModifiersStackBesideTheBuffAndAreNoBuffs) {
    Stat stat(1, 5, 0, 999);
    stat.AddModifier(MakeModifier(1, 3, true, BuffDecreaseTimingType::End_Turn, SystemEffectType::U_Growth),
                     true);
    EXPECT_TRUE(stat.AddModifier(
        MakeModifier(4, kPermanent, true, BuffDecreaseTimingType::None, SystemEffectType::U_Counter), false));
    EXPECT_TRUE(stat.AddModifier(MakeModifier(4, kPermanent), false));
    EXPECT_EQ(stat.GetModifiers().size(), 3u);
    EXPECT_EQ(stat.GetEffectiveValue(), 14);
    EXPECT_EQ(stat.GetBuffCount(true, false), 1);
    EXPECT_EQ(stat.GetBuffCount(false, false), 0);
    EXPECT_EQ(stat.GetBuff()->eSystemEffectType, SystemEffectType::U_Growth);
    // The permanent U_Counter modifier is in the list, yet the lookup by effect type skips it and
    // returns null, so callers have to check the result.
    EXPECT_EQ(stat.FindBuff(SystemEffectType::U_Counter), nullptr);
}

// Every way a modifier leaves the list moves the value with it: a replaced buff, a removed one, all at once.
TEST(StatTest, ValueFollowsModifiersReplacedAndRemoved) {
    Stat stat(1, 5, 0, 999);
    stat.AddModifier(MakeModifier(4, kPermanent), true);
    stat.AddModifier(MakeModifier(2, 1), true);
    // 5 + 4 + 2 = 11. The replacement below takes the 2 out before adding -3, giving 6; stacking
    // both would give 8.
    EXPECT_EQ(stat.GetEffectiveValue(), 11);
    ASSERT_TRUE(stat.AddModifier(MakeModifier(-3, 2), true));  // outlasts the first buff, so replaces it
    EXPECT_EQ(stat.GetEffectiveValue(), 6);
    // The predicate accepts everything, yet the permanent 4 survives and the value is 5 + 4 = 9.
    // Only RemoveModifierAll below clears permanent modifiers too.
    EXPECT_EQ(stat.RemoveBuffs([](const Modifier&) { return true; }, 1), 1);
    EXPECT_EQ(stat.GetEffectiveValue(), 9);
    stat.RemoveModifierAll();
    EXPECT_EQ(stat.GetEffectiveValue(), 5);
    stat.SetBaseValue(7);
    EXPECT_EQ(stat.GetEffectiveValue(), 7);
}

// A spend touches a modifier only if the timing matches its own. Start_Turn therefore returns
// false and costs nothing, and the first End_Turn takes the duration from 3 to 2.
TEST(StatTest, SpendBuffTurnReportsMatchesAndRaisesOnlyOnRemoval) {
    Stat stat(1, 5, 0, 999);
    stat.AddModifier(MakeModifier(0, 3), true);
    ValueChanges changes(stat);
    EXPECT_FALSE(stat.SpendBuffTurn(BuffDecreaseTimingType::Start_Turn));
    EXPECT_TRUE(stat.SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
    EXPECT_EQ(stat.GetBuff()->duration, 2);
    EXPECT_TRUE(changes.calls.empty());
    // These two spends take the duration from 2 to 1 and then to 0, where the modifier is removed.
    stat.SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
    stat.SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
    // A modifier of value 0 still raises the event on expiry, with equal values.
    ASSERT_EQ(changes.calls.size(), 1u);
    EXPECT_EQ(changes.calls[0], std::make_pair(5, 5));
}

// Setting the base to its current value is silent. A base of 40 is stored and reported unclamped
// although the maximum is 10; the bounds apply only when the effective value is read, where 40 + 3
// becomes 10.
TEST(StatTest, BaseChangesRaiseOldAndNewBase) {
    Stat stat(1, 5, 0, 10);
    stat.AddModifier(MakeModifier(3, kPermanent), true);
    ValueChanges changes(stat);
    stat.SetBaseValue(5);
    EXPECT_TRUE(changes.calls.empty());
    stat.SetBaseValue(40);
    ASSERT_EQ(changes.calls.size(), 1u);
    EXPECT_EQ(changes.calls[0], std::make_pair(5, 40));  // base values, not effective ones
    EXPECT_EQ(stat.GetEffectiveValue(), 10);
}

TEST(StatTest, CloneCopiesValuesAndModifiersButNoSubscribers) {
    Stat stat(2, 7, 0, 999);
    // Differs from the base of 7, so a clone that filled this field from the base would be
    // noticed.
    stat.originalValue = 4;
    stat.AddModifier(MakeModifier(2, kPermanent), true);
    stat.AddModifier(MakeModifier(-1, 2, false), true);
    ValueChanges changes(stat);

    const auto copy = stat.Clone();
    EXPECT_EQ(copy->statId, 2);
    EXPECT_EQ(copy->GetBaseValue(), 7);
    EXPECT_EQ(copy->originalValue, 4);
    EXPECT_EQ(copy->GetEffectiveValue(), 8);
    EXPECT_EQ(copy->GetBuff()->duration, 2);
    EXPECT_FALSE(copy->onValueChanged.HasSubscribers());
    // The copy shares no event with its source: changing its base must not reach the recorder
    // attached to the original.
    copy->SetBaseValue(1);
    EXPECT_TRUE(changes.calls.empty());
}

// The row supplies goodness and decrease timing, and the effect data can override them. Attack
// timing forces After_Attack and cuts the duration from 3 to 1, and a permanent duration forces
// the timing to None. A row value that is no decrease timing falls back to End_Turn. Without a row
// the modifier is not good, has timing None and keeps its 3 turns even with Attack timing.
TEST(ModifierTest, EffectRowDecidesGoodnessAndDecreaseTiming) {
    BattleTestTables tables;
    tables.AddSystemEffect(SystemEffectType::U_Growth, 1, 6);
    tables.AddSystemEffect(SystemEffectType::U_Stun, 0, 7);  // 7 is no decrease timing
    using Timing = UnitRepeatPassiveSystemEffectTimingType;
    struct Case {
        SystemEffectType type;
        Timing timing;
        std::int32_t duration;
        bool isGood;
        BuffDecreaseTimingType decrease;
        std::int32_t storedDuration;
    };
    const Case cases[] = {
        {SystemEffectType::U_Growth, Timing::None, 2, true, BuffDecreaseTimingType::UnitDamageAndSkillDamage,
         2},
        {SystemEffectType::U_Growth, Timing::Attack, 3, true, BuffDecreaseTimingType::After_Attack, 1},
        {SystemEffectType::U_Growth, Timing::None, kPermanent, true, BuffDecreaseTimingType::None,
         kPermanent},
        {SystemEffectType::U_Stun, Timing::None, 2, false, BuffDecreaseTimingType::End_Turn, 2},
        {SystemEffectType::U_Poison, Timing::Attack, 3, false, BuffDecreaseTimingType::None, 3},  // no row
    };
    for (const Case& c : cases) {
        SystemEffectData data;
        data.eSystemEffectType = c.type;
        data.eSystemEffectTimingType = c.timing;
        data.nDuration = c.duration;
        const Modifier modifier(4, 0, data);
        EXPECT_EQ(modifier.value, 4);
        EXPECT_EQ(modifier.isGood, c.isGood);
        EXPECT_EQ(modifier.eBuffDecreaseTimingType, c.decrease);
        EXPECT_EQ(modifier.duration, c.storedDuration);
    }
}

// The data asks for 3 turns, but Attack timing stores 1, so one After_Attack spend is enough to
// drop the value from 2 + 5 = 7 back to 2.
TEST(ModifierTest, AttackTimedModifierLastsForOneAttack) {
    BattleTestTables tables;
    tables.AddSystemEffect(SystemEffectType::U_Atk_Add, 1, 4);
    SystemEffectData data;
    data.eSystemEffectType = SystemEffectType::U_Atk_Add;
    data.eSystemEffectTimingType = UnitRepeatPassiveSystemEffectTimingType::Attack;
    data.nDuration = 3;
    Stat stat(1, 2, 1, 999);
    ASSERT_TRUE(stat.AddModifier(Modifier(5, 0, data), true));
    EXPECT_EQ(stat.GetEffectiveValue(), 7);
    EXPECT_TRUE(stat.SpendBuffTurn(BuffDecreaseTimingType::After_Attack));
    EXPECT_EQ(stat.GetEffectiveValue(), 2);
}

}  // namespace
