#include "battle/RuntimeZone.h"

#include <algorithm>

namespace Duelframe {

bool RuntimeZone::Contains(const RuntimeCard* card) const {
    return std::any_of(cards.begin(), cards.end(),
                       [card](const RuntimeCardPtr& held) { return held.get() == card; });
}

void RuntimeZone::AddCard(const RuntimeCardPtr& card, bool bAddAnimation) {
    InsertCard(static_cast<std::int32_t>(cards.size()), card, bAddAnimation);
}

void RuntimeZone::InsertCard(std::int32_t index, const RuntimeCardPtr& card, bool bAddAnimation) {
    if (!card || Contains(card.get())) {
        return;
    }
    const auto position = std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(cards.size()));
    // Held by value: a handler may drop the caller's reference.
    const RuntimeCardPtr added = card;
    // Room for a full zone at the first growth: zones fill and drain all battle long.
    if (cards.size() == cards.capacity()) {
        cards.reserve(
            std::max<std::size_t>(static_cast<std::size_t>(std::max(maxCards, 0)), cards.size() * 2));
    }
    cards.insert(cards.begin() + position, added);
    SetNumCards(static_cast<std::int32_t>(cards.size()));
    onCardAdded.Raise(added, bAddAnimation);
}

void RuntimeZone::RemoveCard(const RuntimeCardPtr& card, bool bParam) {
    const auto found = std::find(cards.begin(), cards.end(), card);
    if (!card || found == cards.end()) {
        return;
    }
    const RuntimeCardPtr removed = card;
    cards.erase(found);
    SetNumCards(static_cast<std::int32_t>(cards.size()));
    onCardRemoved.Raise(removed, bParam);
}

void RuntimeZone::SetNumCards(std::int32_t value) {
    numCards = value;
    onZoneChanged.Raise(value);
}

}  // namespace Duelframe
