/*
 * Checks the effects that lay a lasting status on a unit: which stat gets the modifier, how long
 * it stays, which lines it shows and whether it is reported as a quest event. One test goes
 * through SystemEffect_Resolve, so it also covers the choice of method by type; the others call
 * the methods directly. Turns are passed by hand with SpendBuffTurn, which lets a test expire a
 * status without playing a round.
 */
#include <gtest/gtest.h>

#include "battle/UnitBaseManager.h"
#include "tests/battle/RecordingFeedback.h"
#include "tests/battle/effects/EffectTestBattle.h"

using effect_test::EffectTestBattle;
using Lines = std::vector<std::string>;

namespace {

class SystemEffectStatusTest : public effect_test::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        user = battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 1).runtimeCard;
        unit = &battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 2);
    }
    StatManager& Stats() { return *unit->runtimeCard->statManager; }

    RuntimeCardPtr user;
    battle_test::TestBoardUnit* unit = nullptr;
};

// The record's value of 4 reaches only Growth and Posion; the other statuses are switches and read
// 1 whatever it says. The unit is not reset between rows, which works because every row reads a
// different stat.
TEST_F(SystemEffectStatusTest, EveryStatusLaysItsModifierAndShowsItsAuraOnUnitsOnly) {
    using T = SystemEffectType;
    struct Case {
        T type;
        StatType stat;
        std::int32_t value;
        const char* aura;
    };
    const Case cases[] = {
        {T::U_Deadly_Attack, StatType::Deadly_Attack, 1, "AURA_GREEN"},
        {T::U_Quick, StatType::Quick, 1, "AURA_GREEN"},
        {T::U_Growth, StatType::Growth, 4, "AURA_BLUE"},
        {T::U_Poison, StatType::Posion, 4, "AURA_RED"},
        {T::U_Stun, StatType::Stun, 1, "AURA_RED"},
        {T::U_Counter, StatType::Counter, 1, "AURA_GREEN"},
        {T::U_Confuse, StatType::Confuse, 1, "AURA_RED"},
        {T::U_Immortal, StatType::Immortal, 1, "AURA_BLUE"},
        {T::U_Silence, StatType::Silence, 1, "AURA_RED"},
    };
    for (const Case& c : cases) {
        // The side comes first, so a row also shows that skipping it does not stop the unit behind
        // it from being served.
        SystemEffect::UnitList targets{&battle->Other(), unit};
        SystemEffect::UnitList copy = targets;
        const float wait = effects->SystemEffect_Resolve(user, Record(c.type, 4), nullptr, copy, nullptr);
        EXPECT_EQ(wait, 0.5f) << EnumName(c.type);
        EXPECT_EQ(Stats().GetStatValue(c.stat), c.value) << EnumName(c.type);
        EXPECT_EQ(battle->Other().statManager->GetStatValue(c.stat), 0) << EnumName(c.type);
        EXPECT_EQ(TakeLines(), (Lines{std::string(c.aura) + "@other/2",
                                      "icon:" + std::string(EnumName(c.type)) + "@other/2"}))
            << EnumName(c.type);
    }
}

TEST_F(SystemEffectStatusTest, DurationTimingAndQuestCountOfAStatus) {
    battle->tables.AddSystemEffect(SystemEffectType::U_Counter, 1, 4);
    // Nothing is handed this object, yet it collects the quest events, so it has to exist before
    // the first effect runs.
    RecordingFeedback feedback;
    SystemEffect::UnitList targets{unit};
    SystemEffectData permanent = Record(SystemEffectType::U_Counter);
    permanent.nDuration = Duelframe::Modifier::PERMANENT;
    effects->SystemEffect_U_Counter(permanent, user, targets);
    EXPECT_TRUE(Stats().GetStat(StatType::Counter)->GetModifiers().front().IsPermanent());
    for (int turn = 0; turn < 3; ++turn) {
        Stats().SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
    }
    EXPECT_EQ(Stats().GetStatValue(StatType::Counter), 1);

    SystemEffectData attackTimed = Record(SystemEffectType::U_Stun);
    // The Attack timing outweighs this duration: a single After_Attack turn ends the stun,
    // although 5 turns were asked for.
    attackTimed.nDuration = 5;
    attackTimed.eSystemEffectTimingType = UnitRepeatPassiveSystemEffectTimingType::Attack;
    battle->tables.AddSystemEffect(SystemEffectType::U_Stun, 0, 4);
    effects->SystemEffect_U_Stun(attackTimed, user, targets);
    EXPECT_EQ(Stats().GetStatValue(StatType::Stun), 1);
    Stats().SpendBuffTurn(BuffDecreaseTimingType::After_Attack);
    EXPECT_EQ(Stats().GetStatValue(StatType::Stun), 0);

    // Neither the permanent nor the attack-timed status counts as a buff applied.
    for (const auto& quest : feedback.quests) {
        EXPECT_NE(quest.type, QuestSubType::buffApply);
    }
    // Has to come after the loop above, since this status does report buffApply and would make
    // that check fail.
    SystemEffectData timed = Record(SystemEffectType::U_Growth, 2);
    effects->SystemEffect_U_Growth(timed, user, targets);
    ASSERT_FALSE(feedback.quests.empty());
    EXPECT_EQ(feedback.quests.back().type, QuestSubType::buffApply);
}

// Growth of 0 still lays a modifier, which is why it counts as one of the 2 buffs below. Silence
// is laid before it dispels: a limit of 0 removes nothing, while a limit of 5 clears the new
// silence too and leaves 0.
TEST_F(SystemEffectStatusTest, ZeroGrowthShowsButGivesNothingAndSilenceDispelsByItsValues) {
    SystemEffect::UnitList targets{unit};
    EXPECT_EQ(effects->SystemEffect_U_Growth(Record(SystemEffectType::U_Growth, 0), user, targets), 0.5f);
    EXPECT_EQ(Stats().GetStatValue(StatType::Growth), 0);
    EXPECT_EQ(TakeLines().size(), 2u);

    effects->SystemEffect_U_Silence(Record(SystemEffectType::U_Silence, 3, 0), user, targets);
    EXPECT_EQ(Stats().GetStatValue(StatType::Silence), 1);
    EXPECT_EQ(Stats().GetBuffCount(true, true), 2);  // growth and silence
    // Any kind, up to five: the silence just laid goes with the rest.
    effects->SystemEffect_U_Silence(Record(SystemEffectType::U_Silence, 3, 5), user, targets);
    EXPECT_EQ(Stats().GetBuffCount(true, true), 0);
}

// Sleep takes a single unit instead of a record and target list, and it returns no wait although
// it shows its two lines. The sleep must be given before U_Quick runs, as the test is about quick
// ending one already in force.
TEST_F(SystemEffectStatusTest, SleepIsGivenOutsideResolveAndQuickOverridesIt) {
    EXPECT_EQ(effects->SystemEffect_U_Sleep(*unit, 1), 0.0f);
    EXPECT_TRUE(unit->GetSleep());
    EXPECT_EQ(TakeLines(), (Lines{"AURA_RED@other/2", "icon:U_Sleep@other/2"}));
    SystemEffect::UnitList targets{unit};
    effects->SystemEffect_U_Quick(Record(SystemEffectType::U_Quick), user, targets);
    EXPECT_FALSE(unit->GetSleep());
}

}  // namespace
