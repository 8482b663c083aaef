#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/MulticastEvent.h"
#include "battle/RuntimeCard.h"

namespace Duelframe {

// The ordered cards of one zone of one side; position 0 is the top of the deck. Every change raises the
// count event first, then the card event, both after the list has changed.
class RuntimeZone {
public:
    using ZoneChangedEvent = MulticastEvent<std::int32_t>;
    using CardEvent = MulticastEvent<const RuntimeCardPtr&, bool>;

    RuntimeZone() = default;
    RuntimeZone(const RuntimeZone&) = delete;
    RuntimeZone& operator=(const RuntimeZone&) = delete;

    // Adding a card the zone holds and removing one it lacks change nothing and raise nothing.
    void AddCard(const RuntimeCardPtr& card, bool bAddAnimation);
    // Out-of-range positions are clamped to the ends of the list.
    void InsertCard(std::int32_t index, const RuntimeCardPtr& card, bool bAddAnimation);
    void RemoveCard(const RuntimeCardPtr& card, bool bParam);
    bool Contains(const RuntimeCard* card) const;

    // Effect handlers may change the list directly and then publish the count through SetNumCards.
    std::vector<RuntimeCardPtr>& GetCards() { return cards; }
    const std::vector<RuntimeCardPtr>& GetCards() const { return cards; }
    std::int32_t GetNumCards() const { return numCards; }
    // Raises the count event only.
    void SetNumCards(std::int32_t value);

    std::int32_t zoneId = 0;
    std::int32_t instanceId = 0;
    std::string name;
    std::int32_t maxCards = 0;  // checked by no operation
    ZoneChangedEvent onZoneChanged;
    CardEvent onCardAdded;
    CardEvent onCardRemoved;

private:
    std::vector<RuntimeCardPtr> cards;
    std::int32_t numCards = 0;
};

}  // namespace Duelframe
