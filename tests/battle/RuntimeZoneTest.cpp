#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/RuntimeZone.h"

using Duelframe::RuntimeZone;

namespace {

// Records the zone's events in order, with the list size each handler saw.
struct ZoneEvents {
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

TEST(RuntimeZoneTest, DuplicatesAndMissingCardsChangeNothing) {
    RuntimeZone zone;
    const auto card = Card(1);
    zone.AddCard(card, false);
    ZoneEvents events(zone);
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
    EXPECT_EQ(zone.GetCards(), (std::vector<RuntimeCardPtr>{b, a, c}));
}

}  // namespace
