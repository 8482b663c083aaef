#include "battle/RuntimeZone.h"

#include <algorithm>
#include <utility>

namespace Duelframe {

namespace {

std::int64_t CostOf(const RuntimeCard& card) {
    return card.GetStatManager().GetCost();
}

std::int64_t CostOf(std::vector<RuntimeCardPtr>::const_iterator first,
                    std::vector<RuntimeCardPtr>::const_iterator last) {
    std::int64_t sum = 0;
    for (; first != last; ++first) {
        sum += CostOf(**first);
    }
    return sum;
}

}  // namespace

void RuntimeZone::KeptCostSum::Keep(const std::vector<RuntimeCardPtr>& cards) {
    mWeighted = 0;
    mTotal = 0;
    std::int64_t place = 1;
    for (const RuntimeCardPtr& card : cards) {
        const std::int64_t cost = CostOf(*card);
        mWeighted += cost * place++;
        mTotal += cost;
    }
    mRevision = CardCostRevision::Current();
    mKept = true;
}

std::int64_t RuntimeZone::KeptCostSum::CostFrom(const std::vector<RuntimeCardPtr>& cards,
                                                std::size_t place) const {
    const auto at = cards.begin() + static_cast<std::ptrdiff_t>(place);
    return place <= cards.size() - place ? mTotal - CostOf(cards.begin(), at) : CostOf(at, cards.end());
}

void RuntimeZone::KeptCostSum::Insert(const std::vector<RuntimeCardPtr>& cards, std::size_t place,
                                      const RuntimeCard& card) {
    if (!Holds()) {
        Drop();
        return;
    }
    const std::int64_t cost = CostOf(card);
    mWeighted += cost * static_cast<std::int64_t>(place + 1) + CostFrom(cards, place);
    mTotal += cost;
}

void RuntimeZone::KeptCostSum::Erase(const std::vector<RuntimeCardPtr>& cards, std::size_t place) {
    if (!Holds()) {
        Drop();
        return;
    }
    const std::int64_t cost = CostOf(*cards[place]);
    mWeighted -= cost * static_cast<std::int64_t>(place + 1) + CostFrom(cards, place + 1);
    mTotal -= cost;
}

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
    // Held by value while handlers run, as one may drop the caller's reference; nothing to hold for none.
    const bool heard = onZoneChanged.HasSubscribers() || onCardAdded.HasSubscribers();
    const RuntimeCardPtr added = heard ? card : nullptr;
    // Room for a full zone at the first growth: zones fill and drain all battle long.
    if (cards.size() == cards.capacity()) {
        cards.reserve(
            std::max<std::size_t>(static_cast<std::size_t>(std::max(maxCards, 0)), cards.size() * 2));
    }
    mCostSum.Insert(cards, static_cast<std::size_t>(position), *card);
    cards.insert(cards.begin() + position, card);
    PublishCount();
    onCardAdded.Raise(added, bAddAnimation);
}

void RuntimeZone::RemoveCard(const RuntimeCardPtr& card, bool bParam) {
    const auto found = std::find(cards.begin(), cards.end(), card);
    if (!card || found == cards.end()) {
        return;
    }
    mCostSum.Erase(cards, static_cast<std::size_t>(found - cards.begin()));
    // Moved out of the list for the handlers, who may drop the caller's reference: that may be this very
    // element.
    const RuntimeCardPtr removed = std::move(*found);
    cards.erase(found);
    PublishCount();
    onCardRemoved.Raise(removed, bParam);
}

void RuntimeZone::SetNumCards(std::int32_t value) {
    // Published after a direct change of the list, which the kept sum did not follow.
    mCostSum.Drop();
    numCards = value;
    onZoneChanged.Raise(value);
}

void RuntimeZone::PublishCount() {
    numCards = static_cast<std::int32_t>(cards.size());
    onZoneChanged.Raise(numCards);
}

}  // namespace Duelframe
