/*
 * Checks a zone's ordered card list, the events each change raises and the cost sum that the zone
 * keeps between reads. A change first alters the list, then raises the new count, then the event
 * for the card. The kept sum is harder to get right, because a card's cost can change without the
 * zone being called and callers can edit the list directly. Those tests read the sum, make one
 * change and compare it with a sum worked out card by card.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/PlayerInfo.h"
#include "battle/RuntimeZone.h"
#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/BattleTestTables.h"

using battle_test::MakeModifier;
using Duelframe::RuntimeZone;

namespace {

// Records the zone's events in order, with the list size each handler saw.
struct ZoneEvents {
    // The handlers hold the address of this object and of the zone, so it must stay where it was
    // made for as long as the zone raises events. Tests that fill the zone first and create this
    // afterwards leave the filling out of the log.
    explicit ZoneEvents(RuntimeZone& zone) {
        zone.onZoneChanged.Subscribe(
            [this](std::int32_t count) { log.push_back("count " + std::to_string(count)); });
        zone.onCardAdded.Subscribe([this, &zone](const RuntimeCardPtr& card, bool flag) {
            log.push_back("added " + std::to_string(card->instanceId) + (flag ? " flag" : "") + " size " +
                          std::to_string(zone.GetCards().size()));
        });
        zone.onCardRemoved.Subscribe([this, &zone](const RuntimeCardPtr& card, bool flag) {
            log.push_back("removed " + std::to_string(card->instanceId) + (flag ? " flag" : "") + " size " +
                          std::to_string(zone.GetCards().size()));
        });
    }
    std::vector<std::string> log;
};

// A bare card with a number but no row, record or stats, enough for tests about order and events.
RuntimeCardPtr Card(std::int32_t instanceId) {
    auto card = RuntimeCard::Create();
    card->instanceId = instanceId;
    return card;
}

TEST(RuntimeZoneTest, ChangesRaiseTheCountThenTheCardEventAfterTheListChanged) {
    RuntimeZone zone;
    ZoneEvents events(zone);
    const auto first = Card(1), second = Card(2), third = Card(3);
    zone.AddCard(first, true);
    zone.AddCard(second, false);
    // Put at place 0, so it ends up ahead of the first card, yet its events follow the same
    // pattern as an addition at the end.
    zone.InsertCard(0, third, false);
    zone.RemoveCard(second, true);

    const std::vector<std::string> expected{
        "count 1", "added 1 flag size 1", "count 2", "added 2 size 2",
        "count 3", "added 3 size 3",      "count 2", "removed 2 flag size 2",
    };
    EXPECT_EQ(events.log, expected);
    ASSERT_EQ(zone.GetCards().size(), 2u);
    EXPECT_EQ(zone.GetCards()[0], third);
    EXPECT_EQ(zone.GetNumCards(), 2);
}

TEST(RuntimeZoneTest, ACardRemovedThroughTheZonesOwnListReachesTheHandlers) {
    RuntimeZone zone;
    zone.AddCard(Card(1), false);
    zone.AddCard(Card(2), false);
    ZoneEvents events(zone);
    // The argument is a reference into the very list that is about to change. Once the card is
    // erased, that place holds card 2, so the zone must hold on to the card beforehand or it would
    // report the wrong one.
    zone.RemoveCard(zone.GetCards().front(), false);
    EXPECT_EQ(events.log, (std::vector<std::string>{"count 1", "removed 1 size 1"}));
    ASSERT_EQ(zone.GetCards().size(), 1u);
    EXPECT_EQ(zone.GetCards()[0]->instanceId, 2);
}

TEST(RuntimeZoneTest, TakingTheTopCardRaisesWhatRemovingItWouldAndHandsItOver) {
    RuntimeZone zone;
    const auto first = Card(1), second = Card(2);
    zone.AddCard(first, false);
    zone.AddCard(second, false);
    ZoneEvents events(zone);
    EXPECT_EQ(zone.TakeTopCard(true), first);
    EXPECT_EQ(zone.TakeTopCard(false), second);
    EXPECT_TRUE(zone.IsEmpty());
    // An empty zone gives null and raises nothing, as the log of just four entries confirms.
    EXPECT_EQ(zone.TakeTopCard(true), nullptr);
    const std::vector<std::string> expected{"count 1", "removed 1 flag size 1", "count 0",
                                            "removed 2 size 0"};
    EXPECT_EQ(events.log, expected);
    EXPECT_EQ(zone.GetNumCards(), 0);
}

TEST(RuntimeZoneTest, DuplicatesAndMissingCardsChangeNothing) {
    RuntimeZone zone;
    const auto card = Card(1);
    zone.AddCard(card, false);
    ZoneEvents events(zone);
    // A card is in a zone at most once: adding or inserting it again is ignored without an event,
    // and so is removing a card that is not there or null.
    zone.AddCard(card, false);
    zone.InsertCard(0, card, false);
    zone.RemoveCard(Card(2), false);
    zone.RemoveCard(nullptr, false);
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(zone.GetCards().size(), 1u);
}

TEST(RuntimeZoneTest, PublishingTheCountRaisesOnlyTheCountEvent) {
    RuntimeZone zone;
    ZoneEvents events(zone);
    // Editing the list directly raises no event. The caller has to publish the new size itself,
    // and then hears the count but no card event.
    zone.GetCards().push_back(Card(1));
    zone.SetNumCards(static_cast<std::int32_t>(zone.GetCards().size()));
    EXPECT_EQ(events.log, std::vector<std::string>{"count 1"});
}

TEST(RuntimeZoneTest, InsertPositionOutsideTheListLandsAtItsEnds) {
    RuntimeZone zone;
    const auto a = Card(1), b = Card(2), c = Card(3);
    zone.AddCard(a, false);
    zone.InsertCard(-4, b, false);
    zone.InsertCard(40, c, false);
    // Position -4 is taken as the front and 40 as the end, which gives b, a, c.
    EXPECT_EQ(zone.GetCards(), (std::vector<RuntimeCardPtr>{b, a, c}));
}

// A zone of five magic cards costing 1 to 5 from the top, and a spare card costing 6.
struct ZoneOfFiveCards {
    static constexpr std::int64_t kFirstIndex = 100;

    ZoneOfFiveCards() : owner(std::make_shared<Duelframe::PlayerInfo>()) {
        for (std::int16_t cost = 1; cost <= 6; ++cost) {
            tables.AddCard(kFirstIndex + cost, CardType::magic, cost, 0, 0, 0);
            auto card = RuntimeCard::Create();
            // The cost doubles as the card's number, so the card at place 0 costs 1 and has number
            // 1.
            card->SetInfo(Record(cost), cost, owner);
            if (cost <= 5) {
                zone.AddCard(card, false);
            } else {
                spare = card;
            }
        }
    }

    // The record of the card of that cost, 1 to 6.
    static CardData Record(std::int16_t cost) {
        CardData record;
        record.mIndex = kFirstIndex + cost;
        return record;
    }

    // Reads through the const list on purpose. The other overload hands out a list open to change,
    // and a helper that used it could hide a kept sum that has gone stale.
    const RuntimeCardPtr& At(std::size_t place) const { return std::as_const(zone).GetCards()[place]; }
    StatManager& StatsAt(std::size_t place) const { return At(place)->GetStatManager(); }
    Duelframe::Stat& CostAt(std::size_t place) const { return *StatsAt(place).GetStat(StatType::MANA_COST); }

    // The sum worked out afresh, each cost times its place counted from 1. For the untouched zone
    // it is 1 + 4 + 9 + 16 + 25 = 55.
    std::int64_t Walked() const {
        std::int64_t sum = 0;
        std::int64_t place = 1;
        for (const RuntimeCardPtr& card : std::as_const(zone).GetCards()) {
            sum += card->GetStatManager().GetCost() * place++;
        }
        return sum;
    }

    BattleTestTables tables;
    std::shared_ptr<Duelframe::PlayerInfo> owner;
    RuntimeZone zone;
    RuntimeCardPtr spare;
};

// Nothing reads the list between the operations, as between the draws of a battle.
TEST(RuntimeZoneTest, CardsTakenFromTheTopLeaveNothingForLaterOperationsOrReadersToSee) {
    ZoneOfFiveCards z;
    // A copy of the list, so the cards can still be named after they have left the zone.
    const std::vector<RuntimeCardPtr> dealt = std::as_const(z.zone).GetCards();
    ASSERT_EQ(z.zone.GetPlaceWeightedCost(), z.Walked());
    EXPECT_EQ(z.zone.TakeTopCard(false), dealt[0]);
    EXPECT_EQ(z.zone.TakeTopCard(false), dealt[1]);
    EXPECT_FALSE(z.zone.Contains(dealt[0].get()));
    z.zone.RemoveCard(dealt[0], false);  // no longer held: nothing to remove
    z.zone.InsertCard(0, z.spare, false);
    // The place counts from the present top, not from where the list began before the two draws:
    // 6, 3, 4, 5 becomes 6, 3, 1, 4, 5 by cost.
    z.zone.InsertCard(2, dealt[0], false);
    z.zone.RemoveCard(dealt[3], false);
    z.zone.InsertCard(0, dealt[1], false);
    EXPECT_EQ(z.zone.TakeTopCard(false), dealt[1]);
    z.zone.AddCard(dealt[1], false);
    // Read before the list is looked at, so that the sum has to come right without help from a
    // reader. The costs are then 6, 3, 1, 5, 2, which makes 6 + 6 + 3 + 20 + 10 = 45.
    const std::int64_t kept = z.zone.GetPlaceWeightedCost();
    EXPECT_EQ(z.zone.GetNumCards(), 5);
    EXPECT_EQ(std::as_const(z.zone).GetCards(),
              (std::vector<RuntimeCardPtr>{z.spare, dealt[2], dealt[0], dealt[4], dealt[1]}));
    EXPECT_EQ(kept, z.Walked());
}

TEST(RuntimeZoneTest, TheKeptPlaceWeightedCostFollowsTheListAndTheCardsCosts) {
    using Step = std::function<void(ZoneOfFiveCards&)>;
    struct Change {
        const char* name;
        Step before;  // done before the sum is first read
        Step change;
    };
    // Places here count from 0. A buff of -2 at place 3 takes the cost from 4 to 2, and with
    // weight 4 the sum falls by 8, from 55 to 47.
    const auto buffCost = [](std::size_t place, std::int32_t value, std::int32_t turns) {
        return [=](ZoneOfFiveCards& z) { z.CostAt(place).AddModifier(MakeModifier(value, turns), true); };
    };
    // Each entry runs on a new zone. Changes to the list move the weights of the cards behind:
    // with the top card gone the sum is 2 + 6 + 12 + 20 = 40, while the spare added at the end
    // brings 6 * 6 = 36 more, 91 in all.
    const std::vector<Change> changes{
        {"a card added at the end", {}, [](auto& z) { z.zone.AddCard(z.spare, false); }},
        {"a card put on top", {}, [](auto& z) { z.zone.InsertCard(0, z.spare, false); }},
        {"a card put in the middle", {}, [](auto& z) { z.zone.InsertCard(2, z.spare, false); }},
        {"the top card taken", {}, [](auto& z) { z.zone.RemoveCard(z.At(0), false); }},
        {"the top card drawn", {}, [](auto& z) { z.zone.TakeTopCard(false); }},
        {"a middle card taken", {}, [](auto& z) { z.zone.RemoveCard(z.At(2), false); }},
        {"the last card taken", {}, [](auto& z) { z.zone.RemoveCard(z.At(4), false); }},
        {"a card's base cost set", {}, [](auto& z) { z.CostAt(1).SetBaseValue(7); }},
        {"a card's cost buffed", {}, buffCost(3, -2, 2)},
        {"a card's buff run out", buffCost(3, -2, 1),
         [](auto& z) { z.StatsAt(3).SpendBuffTurn(BuffDecreaseTimingType::End_Turn); }},
        {"a card's modifiers dropped", buffCost(2, 3, 2),
         [](auto& z) { z.StatsAt(2).RemoveStatModifierAll(StatType::MANA_COST); }},
        {"a card's buff dispelled", buffCost(2, 3, 2), [](auto& z) { z.StatsAt(2).DispelBuff(3, 1); }},
        {"a card's stats cleared", {}, [](auto& z) { z.StatsAt(4).ResetStat(); }},
        {"a card reset to its record", buffCost(1, 2, 2), [](auto& z) { z.At(1)->ResetStat(); }},
        {"a card put on top before it has stats",
         {},
         [](auto& z) {
             const RuntimeCardPtr card = RuntimeCard::Create();
             // The card joins with no cost, which already shifts the others down and makes 70. Its
             // cost of 4 comes only afterwards, without a call to the zone, and must still be
             // counted, for 74.
             z.zone.InsertCard(0, card, false);
             card->SetInfo(ZoneOfFiveCards::Record(4), 7, z.owner);
         }},
        {"a card of no cost left without stats by a reset, then given its record's",
         [](auto& z) { z.CostAt(0).SetBaseValue(0); },
         [](auto& z) {
             const RuntimeCardPtr card = z.At(0);
             // Without its side the reset leaves the card with no stats. As its cost was already
             // 0, the sum does not move at that point, and the zone must still notice when the
             // cost of 1 arrives afterwards.
             card->ownerPlayer.reset();
             card->ResetStat();
             card->SetInfo(ZoneOfFiveCards::Record(1), 1, z.owner);
         }},
        {"a card without stats given its record's", [](auto& z) { z.StatsAt(0).ResetStat(); },
         [](auto& z) { z.At(0)->SetInfo(ZoneOfFiveCards::Record(1), 1, z.owner); }},
        {"a cost stat given to a card without one", [](auto& z) { z.StatsAt(0).ResetStat(); },
         [](auto& z) {
             z.StatsAt(0).AddStat(
                 Duelframe::Stat::Create(static_cast<std::int32_t>(StatType::MANA_COST), 4, 0, 9));
         }},
        {"the list changed in place",
         {},
         [](auto& z) { std::swap(z.zone.GetCards()[0], z.zone.GetCards()[4]); }},
        {"a list handed out earlier changed and published",
         {},
         [](auto& z) {
             // The sum is read while this reference is still held, so the reversal after it
             // happens out of the zone's sight. Publishing the count tells the zone to sum again:
             // 55 becomes 5 + 8 + 9 + 8 + 5 = 35.
             std::vector<RuntimeCardPtr>& cards = z.zone.GetCards();
             EXPECT_EQ(z.zone.GetPlaceWeightedCost(), z.Walked());
             std::reverse(cards.begin(), cards.end());
             z.zone.SetNumCards(static_cast<std::int32_t>(cards.size()));
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ZoneOfFiveCards z;
        if (change.before) {
            change.before(z);
        }
        // This first read makes the zone keep a sum. Without it there would be nothing stale for
        // the change to expose.
        const std::int64_t kept = z.zone.GetPlaceWeightedCost();
        ASSERT_EQ(kept, z.Walked());
        change.change(z);
        // Guards the test itself: if a change left the sum as it was, an outdated kept value would
        // pass the comparison below.
        ASSERT_NE(z.Walked(), kept) << "the change must move the sum";
        EXPECT_EQ(z.zone.GetPlaceWeightedCost(), z.Walked());
    }
}

}  // namespace
