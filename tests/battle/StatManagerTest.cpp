/*
 * Exercises StatManager through damage, buffs, dispels, transfers, cloning and renewal. The
 * fixture tests work on a bare card's manager, with a small text table for effect names and a
 * recorder that captures the texts and quest counts raised. The buff-spending and renewal tests
 * build their own managers instead, and drive them through named setups that leave a manager in a
 * particular state before one common check. Many tests loop over case tables and start each case
 * from a reset or new manager, so that no stat or modifier leaks from one case into the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/PlayerInfo.h"
#include "battle/RuntimeCard.h"
#include "battle/StatManager.h"
#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/BattleTestTables.h"
#include "tests/battle/RecordingFeedback.h"

using battle_test::MakeModifier;
using battle_test::ValueChanges;
using Duelframe::Modifier;
using Duelframe::Stat;

namespace {

// A modifier with this duration stays on its stat: the tests below show dispels, buff searches and
// turn spending passing it over.
constexpr std::int32_t kPermanent = Modifier::PERMANENT;

// A bare card whose manager knows it, so that texts have a place to show.
class StatManagerTest : public ::testing::Test {
protected:
    // Initialisation follows declaration order, so card has to stay declared before stats: stats
    // is a reference obtained through card, and swapping them would go through a pointer not yet
    // built.
    StatManagerTest() : card(RuntimeCard::Create()), stats(card->GetStatManager()) {
        stats.SetRuntimeCard(card);
        tables.AddText(9840, "Counter");
        tables.AddText(9820, "Poison");
        tables.AddText(9830, "Stun");
    }

    // The shared pointer made here is handed to the manager and not kept, so the returned
    // reference holds good while the manager keeps the stat. After ResetStat it must not be used,
    // which is why the looping tests call Add again for each case.
    Stat& Add(StatType type, std::int32_t base, std::int32_t min, std::int32_t max) {
        stats.AddStat(std::make_shared<Stat>(static_cast<std::int32_t>(type), base, min, max));
        return *stats.GetStat(type);
    }

    BattleTestTables tables;
    // A new fixture object is built for each test, so the recorded texts and quests start empty; a
    // test that loops over cases has to clear them itself.
    RecordingFeedback feedback;
    RuntimeCardPtr card;
    StatManager& stats;
};

TEST_F(StatManagerTest, DamageTakesTheShieldFirstAndHealsStopAtTheMaximum) {
    struct Case {
        std::int32_t hp, hpMax, shield;  // shield -1: no shield stat
        std::int32_t amount;
        std::int32_t result, hpAfter, shieldAfter;
    };
    // The result is the size of the hit point change, without sign and without the shield's part.
    // With 10 HP, a shield of 3 and -5, the shield takes 3 and falls to 0, HP loses the other 2
    // and becomes 8, and 2 is returned. With 3 HP and -10 the loss stops at the minimum of 0 and 3
    // is returned; healing at the maximum of 999 returns 0.
    const Case cases[] = {
        {10, 999, 3, -5, 2, 8, 0},  {10, 999, 5, -3, 0, 10, 2},    {10, 999, -1, -4, 4, 6, 0},
        {3, 999, -1, -10, 3, 0, 0}, {95, 999, -1, 10, 10, 105, 0}, {999, 999, -1, 10, 0, 999, 0},
        {10, 999, 2, 0, 0, 10, 2},
    };
    for (const Case& c : cases) {
        // Without the reset, a shield from an earlier case would still absorb damage in the cases
        // that are meant to have none.
        stats.ResetStat();
        feedback.texts.clear();
        Add(StatType::HP, c.hp, 0, c.hpMax);
        if (c.shield >= 0) {
            Add(StatType::Player_ShieldHP, c.shield, 0, 999);
        }
        EXPECT_EQ(stats.AddHP(nullptr, c.amount, SystemEffectType::none), c.result) << c.amount;
        EXPECT_EQ(stats.GetStatValue(StatType::HP), c.hpAfter);
        // In the cases with no shield stat this expects 0, since GetStatValue gives 0 for a stat
        // the manager does not hold.
        EXPECT_EQ(stats.GetStatValue(StatType::Player_ShieldHP), c.shieldAfter);
        if (c.amount == 0) {
            EXPECT_TRUE(feedback.texts.empty());
        } else {
            // The text shows what was asked for, not what was applied.
            ASSERT_EQ(feedback.texts.size(), 1u);
            EXPECT_EQ(feedback.texts[0].text, std::to_string(c.amount));
            EXPECT_EQ(feedback.texts[0].type,
                      c.amount > 0 ? UIFXAnimationType::Heal : UIFXAnimationType::Damage);
        }
    }
}

TEST_F(StatManagerTest, CounterAndPoisonDamageShowTheirEffectName) {
    Add(StatType::HP, 20, 0, 999);
    // For counter damage the text type follows the manager's own isMyteam at the moment of the
    // call, so flipping the flag between two equal calls yields two different types. The effect
    // name comes from the fixture's text table and stands on its own line above the amount.
    stats.isMyteam = true;
    stats.AddHP(nullptr, -3, SystemEffectType::U_Counter);
    stats.isMyteam = false;
    stats.AddHP(nullptr, -3, SystemEffectType::U_Counter);
    stats.AddHP(nullptr, -2, SystemEffectType::U_Poison);
    ASSERT_EQ(feedback.texts.size(), 3u);
    EXPECT_EQ(feedback.texts[0].type, UIFXAnimationType::MyTeam_CounterDamage);
    EXPECT_EQ(feedback.texts[0].text, "Counter\n-3");
    EXPECT_EQ(feedback.texts[1].type, UIFXAnimationType::OtherTeam_CounterDamage);
    EXPECT_EQ(feedback.texts[2].type, UIFXAnimationType::Poison);
    EXPECT_EQ(feedback.texts[2].text, "Poison\n-2");
}

TEST_F(StatManagerTest, AddStatValueAppliesWithinBoundsAndReportsTheChange) {
    struct Case {
        std::int32_t amount, result, base;
    };
    // The result is how far the base value really moved, without sign. From 5 within 0 to 10,
    // adding 10 stops at 10 and returns 5, and adding -7 stops at 0 and also returns 5.
    const Case cases[] = {{3, 3, 8}, {10, 5, 10}, {-7, 5, 0}, {-2, 2, 3}, {0, 0, 5}};
    for (const Case& c : cases) {
        stats.ResetStat();
        Stat& stat = Add(StatType::ATK, 5, 0, 10);
        EXPECT_EQ(stats.AddStatValue(StatType::ATK, c.amount), c.result) << c.amount;
        EXPECT_EQ(stat.GetBaseValue(), c.base);
    }
    // A missing stat gives 0 and is not created, unlike AddBuff, which makes the stat it needs.
    EXPECT_EQ(stats.AddStatValue(StatType::Stun, 4), 0);
    EXPECT_FALSE(stats.HasStat(StatType::Stun));
}

TEST_F(StatManagerTest, AddStatValueRaisesTheBaseChangeThenTheEffectiveChange) {
    Stat& stat = Add(StatType::HP, 10, 0, 999);
    stat.AddModifier(MakeModifier(5, kPermanent), true);
    // Listening starts after the modifier is laid, so the change the modifier itself causes is not
    // among the recorded calls.
    ValueChanges changes(stat);
    stats.AddStatValue(StatType::HP, -4);
    // The base goes from 10 to 6 first. The modifier of 5 is still on the stat, so the effective
    // value then goes from 15 to 11, and both changes arrive through the same event in that order.
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{{10, 6}, {15, 11}};
    EXPECT_EQ(changes.calls, expected);
}

// A listener may reset the manager at the first change, as a unit's death sends its card to the grave: the
// stat it listens to, held by nothing else, must still raise the effective change.
TEST_F(StatManagerTest, AddStatValueKeepsTheStatThroughAListenerThatResetsTheManager) {
    Stat& hp = Add(StatType::HP, 10, 0, 999);
    std::vector<std::pair<std::int32_t, std::int32_t>> calls;
    hp.onValueChanged.Subscribe([&](std::int32_t from, std::int32_t to) {
        calls.emplace_back(from, to);
        stats.ResetStat();
    });
    EXPECT_EQ(stats.AddStatValue(StatType::HP, -4), 4);
    // With no modifier the base and effective values are equal, so both calls report 10 to 6. The
    // second one arrives after the first has already emptied the manager, and the returned amount
    // is still the full 4.
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{{10, 6}, {10, 6}};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(stats.HasStat(StatType::HP));
}

TEST_F(StatManagerTest, AddBuffCreatesTheStatAndTellsTheLocalPlayersQuests) {
    auto attacker = RuntimeCard::Create();
    auto localSide = std::make_shared<Duelframe::PlayerInfo>();
    // A quest count is expected because the attacker's owner is the local side. What matters is
    // who lays the buff, not whose manager receives it.
    localSide->isMyteam = true;
    attacker->ownerPlayer = localSide;

    // The value is 1 for two turns, and false marks it as a debuff, which is why the text type
    // expected below is AddDebuff.
    auto stun = MakeModifier(1, 2, false, BuffDecreaseTimingType::End_Turn, SystemEffectType::U_Stun);
    stats.AddBuff(StatType::Stun, stun, attacker.get(), true);
    const auto created = stats.GetStat(StatType::Stun);
    ASSERT_TRUE(created);
    // A stat that AddBuff creates starts from a base of 0 with bounds 0 to 999, so the modifier's
    // 1 is the whole value.
    EXPECT_EQ(created->minValue, 0);
    EXPECT_EQ(created->maxValue, 999);
    EXPECT_EQ(stats.GetStatValue(StatType::Stun), 1);

    // Refused (equal duration), yet it is still shown and counted.
    stats.AddBuff(StatType::Stun, stun, attacker.get(), true);
    // Without an attacker there is neither text nor count.
    stats.AddBuff(StatType::Stun, stun, nullptr, true);
    EXPECT_EQ(created->GetBuffCount(true, true), 1);
    // Three calls have been made so far: the accepted one and the refused one each give a text and
    // a quest count, and the one without an attacker gives neither.
    ASSERT_EQ(feedback.texts.size(), 2u);
    EXPECT_EQ(feedback.texts[0].type, UIFXAnimationType::AddDebuff);
    EXPECT_EQ(feedback.texts[0].text, "Stun");
    ASSERT_EQ(feedback.quests.size(), 2u);
    EXPECT_EQ(feedback.quests[0].type, QuestSubType::buffApply);
    EXPECT_EQ(feedback.quests[0].value1, static_cast<std::int64_t>(SystemEffectType::U_Stun));

    // A number that is no stat type makes no stat and is neither shown nor counted.
    stats.AddBuff(static_cast<StatType>(999), stun, attacker.get(), true);
    ASSERT_EQ(stats.GetStats().size(), 1u);
    EXPECT_EQ(stats.GetStats().front(), created);
    EXPECT_EQ(feedback.texts.size(), 2u);
    EXPECT_EQ(feedback.quests.size(), 2u);
}

TEST_F(StatManagerTest, DispelWalksStatsInTheOrderTheyWereAdded) {
    Stat& atk = Add(StatType::ATK, 5, 1, 999);
    Stat& hp = Add(StatType::HP, 5, 0, 999);
    // HP gets its debuff before ATK does, though ATK was added to the manager first. That tells
    // the order of the stats apart from the order in which the modifiers were laid.
    hp.AddModifier(MakeModifier(-1, 3, false), true);
    atk.AddModifier(MakeModifier(-1, 3, false), true);
    atk.AddModifier(MakeModifier(2, kPermanent, false), true);

    EXPECT_EQ(stats.DispelBuff(1, 5), 0);  // no good buffs
    // The second argument limits how many are removed. With a limit of 1, ATK loses its debuff
    // because it comes first in the list, and HP keeps its own.
    EXPECT_EQ(stats.DispelBuff(2, 1), 1);
    EXPECT_EQ(atk.GetBuffCount(true, true), 0);
    EXPECT_EQ(hp.GetBuffCount(true, true), 1);
    // Up to 5 may go, but just HP's debuff is left to take. ATK's permanent modifier is neither
    // removed nor included in the returned number.
    EXPECT_EQ(stats.DispelBuff(3, 5), 1);
    EXPECT_EQ(atk.GetModifiers().size(), 1u);  // the permanent one stays
}

TEST_F(StatManagerTest, BuffSearchIgnoresPermanentModifiersAndUnknownTypes) {
    Stat& atk = Add(StatType::ATK, 5, 1, 999);
    Stat& hp = Add(StatType::HP, 5, 0, 999);
    // This permanent modifier has the same effect type as the buff on HP and sits on the stat that
    // comes first. A search that did not skip permanent ones would stop here instead of returning
    // the one with duration 2.
    atk.AddModifier(
        MakeModifier(1, kPermanent, true, BuffDecreaseTimingType::None, SystemEffectType::U_Growth), true);
    hp.AddModifier(MakeModifier(1, 2, true, BuffDecreaseTimingType::End_Turn, SystemEffectType::U_Growth),
                   true);
    const Modifier* found = stats.FindBuff(static_cast<std::int32_t>(SystemEffectType::U_Growth));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->duration, 2);
    EXPECT_EQ(stats.FindBuff(12345), nullptr);
    EXPECT_EQ(stats.GetAllBuff().size(), 1u);
    EXPECT_EQ(stats.GetBuffCount(false, true), 1);
}

// A manager passes its stats over at a turn's end unless one carries a buff: however the buff came and
// whatever went before, spending must still find it, and a stat's buff must never reach a manager that
// no longer holds it.
TEST(StatManagerBuffSpendingTest, FindsEveryBuffHoweverItCame) {
    using Setup = std::function<void(StatManager&, std::vector<std::shared_ptr<void>>&)>;
    const auto stat = [](StatType type) { return Stat::Create(static_cast<std::int32_t>(type), 5, 0, 999); };
    // One turn long, so a single End_Turn spend uses it up. Each call makes a new modifier, which
    // lets a case lay the same buff again after the first is gone.
    const auto buff = [] { return MakeModifier(1, 1); };
    const auto withAtk = [&](StatManager& m) {
        m.AddStat(stat(StatType::ATK));
        return m.GetStat(StatType::ATK);
    };
    struct Case {
        const char* name;
        Setup setup;
        // What SpendBuffTurn must return for End_Turn after the setup: true if it found a buff to
        // spend, false if the manager holds none.
        bool spent;
    };
    const Case cases[] = {
        {"no stat carries a modifier", [&](auto& m, auto&) { withAtk(m); }, false},
        {"only a permanent modifier",
         [&](auto& m, auto&) { withAtk(m)->AddModifier(MakeModifier(1, kPermanent), true); }, false},
        {"a buff laid on a stat held", [&](auto& m, auto&) { withAtk(m)->AddModifier(buff(), true); }, true},
        {"a buff laid through the manager",
         [&](auto& m, auto&) { m.AddBuff(StatType::Stun, buff(), nullptr, true); }, true},
        {"a stat added with its buff",
         [&](auto& m, auto&) {
             // The buff is on the stat before any manager knows it, so AddStat has to take in
             // buffs a stat already carries as well as those laid later.
             const auto buffed = stat(StatType::HP);
             buffed->AddModifier(buff(), true);
             m.AddStat(buffed);
         },
         true},
        {"a buff replaced by a longer one",
         [&](auto& m, auto&) {
             // Three turns outlast one, so the second modifier takes the first one's place,
             // whereas one of equal duration would be refused. Losing the old buff in the exchange
             // must not hide the new one.
             const auto atk = withAtk(m);
             atk->AddModifier(buff(), true);
             atk->AddModifier(MakeModifier(2, 3), true);
         },
         true},
        {"a buff laid after the last one expired",
         [&](auto& m, auto&) {
             const auto atk = withAtk(m);
             atk->AddModifier(buff(), true);
             // The first spend ends the one-turn buff and the second finds nothing left. The
             // manager has thus settled on having no buffs before the next is laid, and has to
             // notice it again.
             m.SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
             m.SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
             atk->AddModifier(buff(), true);
         },
         true},
        {"a buff laid after the last one expired with its attack",
         [&](auto& m, auto&) {
             const auto atk = withAtk(m);
             // With a duration of 2, one spend would not use it up by counting turns; its Attack
             // timing is what has to end it. This is a separate way for a buff to leave a stat,
             // and it must be noticed like the others.
             auto once = MakeModifier(1, 2);
             once.eSystemEffectTimingType = UnitRepeatPassiveSystemEffectTimingType::Attack;
             once.eBuffDecreaseTimingType = BuffDecreaseTimingType::After_Attack;
             atk->AddModifier(once, true);
             m.SpendBuffTurn(BuffDecreaseTimingType::After_Attack);
             atk->AddModifier(buff(), true);
         },
         true},
        {"a buff laid after a dispel and a clearing",
         [&](auto& m, auto&) {
             const auto atk = withAtk(m);
             atk->AddModifier(buff(), true);
             // Two removals follow each other on the same stat. If one buff were taken off the
             // manager's count twice, the buff laid next would go unseen.
             m.DispelBuff(3, 1);
             m.RemoveStatModifierAll(StatType::ATK);
             atk->AddModifier(buff(), true);
         },
         true},
        {"a buff laid after a transfer cleared the stat",
         [&](auto& m, auto&) {
             const auto atk = withAtk(m);
             m.AddStat(stat(StatType::HP));
             atk->AddModifier(buff(), true);
             // The transfer clears the modifiers of ATK but leaves the stat object in the manager,
             // so the pointer held here still reaches a stat that belongs to it.
             m.TransferStat(StatType::ATK, StatType::HP, 1);
             atk->AddModifier(buff(), true);
         },
         true},
        {"a buff laid after the buffed stats were reset",
         [&](auto& m, auto&) {
             withAtk(m)->AddModifier(buff(), true);
             // The reset drops a stat that still has a buff, and the last line buffs a new ATK
             // object. The old buff must be forgotten and the new one found.
             m.ResetStat();
             withAtk(m)->AddModifier(buff(), true);
         },
         true},
        {"a buff on a stat the reset let go",
         [&](auto& m, auto&) {
             // The local pointer keeps the old stat alive through the reset. The manager then
             // holds a different ATK without buffs, so buffing the old one must leave its answer
             // at false.
             const auto old = withAtk(m);
             m.ResetStat();
             withAtk(m);
             old->AddModifier(buff(), true);
         },
         false},
        {"a buff on a stat shared with a manager that came first",
         [&](auto& m, auto& keep) {
             const auto other = StatManager::Create();
             const auto atk = withAtk(*other);
             m.AddStat(atk);
             atk->AddModifier(buff(), true);
             // The first manager would otherwise die when the setup returns, and this case needs
             // both managers alive while the buff is looked for.
             keep.push_back(other);
         },
         true},
        {"a buff on a stat shared with a manager since reset",
         [&](auto& m, auto&) {
             const auto other = StatManager::Create();
             const auto atk = withAtk(m);
             other->AddStat(atk);
             m.ResetStat();
             m.AddStat(atk);
             // Here the stat has already been given back to m when the other manager lets go of
             // it. That reset may cut the stat's link to the other manager but not the one to m.
             other->ResetStat();
             atk->AddModifier(buff(), true);
         },
         true},
        {"a buff on a stat whose first manager is gone",
         [&](auto& m, auto& keep) {
             auto other = StatManager::Create();
             const auto atk = withAtk(*other);
             m.AddStat(atk);
             // The first manager is destroyed before the buff is laid, so the stat must cope with
             // a holder that no longer exists and still tell the second one.
             other.reset();
             atk->AddModifier(buff(), true);
             keep.push_back(atk);
         },
         true},
    };
    for (const Case& c : cases) {
        const auto manager = StatManager::Create();
        std::vector<std::shared_ptr<void>> keep;
        c.setup(*manager, keep);
        EXPECT_EQ(manager->SpendBuffTurn(BuffDecreaseTimingType::End_Turn), c.spent) << c.name;
    }
    const auto original = StatManager::Create();
    // The buff is laid before cloning, so the copy has to find a buff that was copied along with
    // its stat, not one laid through the copy itself.
    withAtk(*original)->AddModifier(buff(), true);
    EXPECT_TRUE(original->Clone()->SpendBuffTurn(BuffDecreaseTimingType::End_Turn)) << "a clone";
}

TEST_F(StatManagerTest, TransferStatMovesBaseValueAndIsGuardedWithoutTheDownStat) {
    struct Case {
        std::int32_t minDown;
        std::int32_t hpAfter, atkAfter;
    };
    // Base value moves from HP to ATK until HP is down to minDown. With 5 HP, 2 ATK and a minimum
    // of 1, four points move and leave 1 and 6. Minimums of 5 and 9 leave nothing to move, and a
    // minimum of 0 acts like 1, so HP is not emptied.
    const Case cases[] = {{1, 1, 6}, {5, 5, 2}, {9, 5, 2}, {0, 1, 6}};
    for (const Case& c : cases) {
        stats.ResetStat();
        Stat& hp = Add(StatType::HP, 5, 0, 999);
        Add(StatType::ATK, 2, 1, 999);
        // This raises the effective HP to 8, but the three extra points are dropped and not moved:
        // with a minimum of 1, ATK ends at 6 and not at 9.
        hp.AddModifier(MakeModifier(3, 2), true);
        // The result is true even in the cases where no point moves; it is false further down,
        // where the stat to take from is missing, and ATK then stays as it was.
        EXPECT_TRUE(stats.TransferStat(StatType::HP, StatType::ATK, c.minDown));
        EXPECT_EQ(hp.GetModifiers().size(), 0u);
        EXPECT_EQ(stats.GetStatValue(StatType::HP), c.hpAfter) << c.minDown;
        EXPECT_EQ(stats.GetStatValue(StatType::ATK), c.atkAfter);
    }
    stats.ResetStat();
    Add(StatType::ATK, 2, 1, 999);
    EXPECT_FALSE(stats.TransferStat(StatType::HP, StatType::ATK, 1));
    EXPECT_EQ(stats.GetStatValue(StatType::ATK), 2);
}

TEST_F(StatManagerTest, SetHpDropsHitPointModifiersAndReportsTheChange) {
    Stat& hp = Add(StatType::HP, 5, 0, 999);
    hp.AddModifier(MakeModifier(4, 2), true);
    // The change is measured from the effective value: 5 plus the modifier's 4 is 9, so setting 12
    // reports 3. Going from 12 to 2 then reports 10, without a sign.
    EXPECT_EQ(stats.SetHP(nullptr, 12), 3);
    EXPECT_EQ(hp.GetModifiers().size(), 0u);
    EXPECT_EQ(stats.SetHP(nullptr, 2), 10);
    EXPECT_EQ(stats.GetStatValue(StatType::HP), 2);
}

TEST_F(StatManagerTest, CloneKeepsStatOrderAndModifiersButNotTeamOrCard) {
    Add(StatType::HP, 5, 0, 999).AddModifier(MakeModifier(-2, 3, false), true);
    Add(StatType::ATK, 4, 1, 999);
    stats.isMyteam = true;
    const auto copy = stats.Clone();
    ASSERT_EQ(copy->GetStats().size(), 2u);
    EXPECT_EQ(copy->GetStats()[0]->statId, static_cast<std::int32_t>(StatType::HP));
    EXPECT_EQ(copy->GetStatValue(StatType::HP), 3);
    // The copy has stat objects of its own, so changing a stat on one manager does not change it
    // on the other.
    EXPECT_NE(copy->GetStat(StatType::HP), stats.GetStat(StatType::HP));
    EXPECT_FALSE(copy->isMyteam);
    EXPECT_EQ(copy->GetRuntimeCard(), nullptr);
}

// Each stat in list order: type, base, original value, bounds, value and modifier count.
std::vector<std::array<std::int32_t, 7>> Describe(const StatManager& manager) {
    // Comparing these rows compares the order of the stats as well as their numbers. The modifier
    // count reveals leftovers that the value alone could hide, such as two modifiers that cancel
    // out.
    std::vector<std::array<std::int32_t, 7>> described;
    for (const auto& stat : manager.GetStats()) {
        described.push_back({stat->statId, stat->GetBaseValue(), stat->originalValue, stat->minValue,
                             stat->maxValue, stat->GetEffectiveValue(),
                             static_cast<std::int32_t>(stat->GetModifiers().size())});
    }
    return described;
}

TEST(StatManagerRenewTest, LeavesWhatAResetAndNewStatsWouldLeaveKeepingOnlyUnwatchedStats) {
    using Start = StatManager::StatStart;
    const std::vector<Start> fresh = {
        {StatType::MANA_COST, 3, 0, 10}, {StatType::ATK, 2, 1, 999}, {StatType::HP, 4, 0, 999}};
    // What a battle leaves on a card's stats; `watched` gets the stats someone else holds.
    using Setup = std::function<void(StatManager&, std::vector<Duelframe::StatPtr> & watched)>;
    // These are the types, order and bounds of the fresh list with different base values, so each
    // stat can be reused in its place unless something else is watching it.
    const auto layout = [](StatManager& m) {
        m.AddStat(Stat::Create(static_cast<std::int32_t>(StatType::MANA_COST), 5, 0, 10));
        m.AddStat(Stat::Create(static_cast<std::int32_t>(StatType::ATK), 7, 1, 999));
        m.AddStat(Stat::Create(static_cast<std::int32_t>(StatType::HP), 9, 0, 999));
    };
    struct Case {
        const char* name;
        Setup setup;
        // A stat object stays when it has the right type at that place and nobody else holds it or
        // listens to it; otherwise a new one takes its place.
        std::vector<bool> kept;  // by place: the stat object stays
    };
    const Case cases[] = {
        {"no stats yet", [](StatManager&, auto&) {}, {false, false, false}},
        {"buffed and hurt",
         [&](StatManager& m, auto&) {
             layout(m);
             m.AddBuff(StatType::HP, MakeModifier(5, 3), nullptr, true);
             m.AddBuff(StatType::ATK, MakeModifier(1, kPermanent), nullptr, true);
             m.AddStatValue(StatType::HP, -6);
         },
         {true, true, true}},
        {"held and listened to",
         [&](StatManager& m, auto& watched) {
             layout(m);
             watched.push_back(m.GetStat(StatType::HP));
             // A listener alone is enough to have ATK replaced, even though no one else holds the
             // stat. Reusing it would send the new battle's changes to an old listener.
             m.GetStat(StatType::ATK)->onValueChanged.Subscribe([](std::int32_t, std::int32_t) {});
         },
         {true, false, false}},
        {"an extra buff stat",
         [&](StatManager& m, auto&) {
             layout(m);
             // Growth is not among the three laid out, so it is added in fourth place. Renewal has
             // to drop it while keeping the three before it.
             m.AddBuff(StatType::Growth, MakeModifier(2, 2), nullptr, true);
         },
         {true, true, true}},
        {"a buffed stat held elsewhere",
         [&](StatManager& m, auto& watched) {
             layout(m);
             m.AddBuff(StatType::HP, MakeModifier(1, 1), nullptr, true);
             watched.push_back(m.GetStat(StatType::HP));
         },
         {true, true, false}},
        {"a buffed stat whose first manager is gone",
         [&](StatManager& m, auto&) {
             auto first = StatManager::Create();
             // ATK belonged to another manager first. That one dies when the setup returns,
             // leaving m as the sole holder, so the stat may be kept despite its past.
             first->AddStat(Stat::Create(static_cast<std::int32_t>(StatType::ATK), 7, 1, 999));
             m.AddStat(Stat::Create(static_cast<std::int32_t>(StatType::MANA_COST), 5, 0, 10));
             m.AddStat(first->GetStat(StatType::ATK));
             m.AddStat(Stat::Create(static_cast<std::int32_t>(StatType::HP), 9, 0, 999));
             m.AddBuff(StatType::ATK, MakeModifier(1, 1), nullptr, true);
         },
         {true, true, true}},
        {"another order and a missing type",
         [](StatManager& m, auto&) {
             // Reuse goes by place, not by type: HP stands where MANA_COST belongs, MANA_COST
             // where ATK belongs, and the third place is empty. All three are therefore new
             // objects.
             m.AddStat(Stat::Create(static_cast<std::int32_t>(StatType::HP), 1, 0, 999));
             m.AddStat(Stat::Create(static_cast<std::int32_t>(StatType::MANA_COST), 1, 0, 10));
         },
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both setups below add to this list, so in the cases that watch a stat it ends up with
        // one from each manager, and the later loops check both.
        std::vector<Duelframe::StatPtr> watched;
        StatManager reset;
        c.setup(reset, watched);
        reset.ResetStat();
        for (const Start& start : fresh) {
            reset.AddStat(
                Stat::Create(static_cast<std::int32_t>(start.type), start.base, start.min, start.max));
        }

        StatManager renewed;
        c.setup(renewed, watched);
        // The bases are noted before renewal, to show later that RenewStats did not write fresh
        // values into stats it let go.
        std::vector<std::int32_t> watchedBases;
        for (const auto& stat : watched) {
            watchedBases.push_back(stat->GetBaseValue());
        }
        // These have to be raw pointers. Shared ones would count as outside holders, and the
        // renewal would then replace stats it is expected to keep.
        std::vector<const Stat*> before;
        for (const auto& stat : renewed.GetStats()) {
            before.push_back(stat.get());
        }
        // Read after the setup, so that a difference seen below comes from RenewStats and not from
        // the cost stats the setup added.
        const auto costRevision = Duelframe::CardCostRevision::Current();
        renewed.RenewStats(fresh, fresh.size());
        // A manager's first stats are no cost move: no kept cost sum counts a card without a cost stat.
        EXPECT_EQ(Duelframe::CardCostRevision::Current() != costRevision, !before.empty());
        EXPECT_EQ(Describe(renewed), Describe(reset));
        EXPECT_FALSE(renewed.HasStat(StatType::Growth));
        for (std::size_t place = 0; place < fresh.size(); ++place) {
            // The size check covers the setups that leave fewer than three stats, where the place
            // has no earlier object to compare with.
            const bool same = place < before.size() && renewed.GetStats()[place].get() == before[place];
            EXPECT_EQ(same, c.kept[place]) << "place " << place;
        }
        for (std::size_t i = 0; i < watched.size(); ++i) {
            EXPECT_NE(renewed.GetStat(static_cast<StatType>(watched[i]->statId)), watched[i]);
            EXPECT_EQ(watched[i]->GetBaseValue(), watchedBases[i]);
            // A buff running out on a stat let go reaches no count of the renewed manager.
            watched[i]->SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
        }
        // Buffs laid on the renewed stats are counted and spent as on new ones.
        EXPECT_FALSE(renewed.SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
        // The fresh base of 2 plus 3 gives 5. One End_Turn spend uses up the single turn, so ATK
        // is back at 2 with no buff left.
        renewed.AddBuff(StatType::ATK, MakeModifier(3, 1), nullptr, true);
        EXPECT_EQ(renewed.GetAtk(), 5);
        EXPECT_TRUE(renewed.SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
        EXPECT_EQ(renewed.GetAtk(), 2);
        EXPECT_EQ(renewed.GetBuffCount(true, true), 0);
    }
}

}  // namespace
