#include "battle/RuntimeZone.h"

#include <algorithm>
#include <utility>

namespace Duelframe {

namespace {

std::int64_t CostOf(const RuntimeCard& card) {
    return card.GetStatManager().GetCost();
}

// A card without a cost stat counts 0, but may be given its first stats where no cost move is counted.
bool HasCostStat(const RuntimeCard& card) {
    return card.GetStatManager().HasStat(StatType::MANA_COST);
}

std::int64_t CostOf(std::span<const RuntimeCardPtr> cards) {
    std::int64_t sum = 0;
    for (const RuntimeCardPtr& card : cards) {
        sum += CostOf(*card);
    }
    return sum;
}

}  // namespace

void RuntimeZone::KeptCostSum::Keep(CardSpan cards) {
    mWeighted = 0;
    mTotal = 0;
    bool costed = true;
    std::int64_t place = 1;
    for (const RuntimeCardPtr& card : cards) {
        const std::int64_t cost = CostOf(*card);
        mWeighted += cost * place++;
        mTotal += cost;
        costed = costed && HasCostStat(*card);
    }
    mRevision = CardCostRevision::Current();
    mKept = costed;
}

std::int64_t RuntimeZone::KeptCostSum::CostFrom(CardSpan cards, std::size_t place) const {
    return place <= cards.size() - place ? mTotal - CostOf(cards.first(place)) : CostOf(cards.subspan(place));
}

void RuntimeZone::KeptCostSum::Insert(CardSpan cards, std::size_t place, const RuntimeCard& card) {
    if (!Holds() || !HasCostStat(card)) {
        Drop();
        return;
    }
    const std::int64_t cost = CostOf(card);
    mWeighted += cost * static_cast<std::int64_t>(place + 1) + CostFrom(cards, place);
    mTotal += cost;
}

void RuntimeZone::KeptCostSum::Erase(CardSpan cards, std::size_t place) {
    if (!Holds()) {
        Drop();
        return;
    }
    const std::int64_t cost = CostOf(*cards[place]);
    mWeighted -= cost * static_cast<std::int64_t>(place + 1) + CostFrom(cards, place + 1);
    mTotal -= cost;
}

std::int64_t RuntimeZone::KeepPlaceWeightedCost() const {
    mCostSum.Keep(Held());
    return mCostSum.Value();
}

void RuntimeZone::AddCard(const RuntimeCardPtr& card, bool bAddAnimation) {
    InsertCard(static_cast<std::int32_t>(cards.size() - mTopGap), card, bAddAnimation);
}

void RuntimeZone::InsertCard(std::int32_t index, const RuntimeCardPtr& card, bool bAddAnimation) {
    if (!card || Contains(card.get())) {
        return;
    }
    const CardSpan held = Held();
    const auto position =
        static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(held.size())));
    // Held by value while handlers run, as one may drop the caller's reference; nothing to hold for none.
    const bool heard = onZoneChanged.HasSubscribers() || onCardAdded.HasSubscribers();
    const RuntimeCardPtr added = heard ? card : nullptr;
    mCostSum.Insert(held, position, *card);
    if (position == 0 && mTopGap > 0) {
        cards[--mTopGap] = card;
    } else {
        // Room for a full zone at the first growth: zones fill and drain all battle long.
        if (cards.size() == cards.capacity()) {
            cards.reserve(
                std::max<std::size_t>(static_cast<std::size_t>(std::max(maxCards, 0)), cards.size() * 2));
        }
        cards.insert(cards.begin() + static_cast<std::ptrdiff_t>(mTopGap + position), card);
    }
    PublishCount();
    onCardAdded.Raise(added, bAddAnimation);
}

void RuntimeZone::RemoveCard(const RuntimeCardPtr& card, bool bParam) {
    if (!card) {
        return;
    }
    const auto top = cards.begin() + static_cast<std::ptrdiff_t>(mTopGap);
    const auto found = std::find(top, cards.end(), card);
    if (found == cards.end()) {
        return;
    }
    mCostSum.Erase(Held(), static_cast<std::size_t>(found - top));
    // Moved out of the list for the handlers, who may drop the caller's reference: that may be this very
    // element.
    const RuntimeCardPtr removed = std::move(*found);
    cards.erase(found);
    PublishRemoved(removed, bParam);
}

RuntimeCardPtr RuntimeZone::TakeTopCard(bool bParam) {
    if (IsEmpty()) {
        return nullptr;
    }
    mCostSum.Erase(Held(), 0);
    RuntimeCardPtr taken = std::move(cards[mTopGap]);
    ++mTopGap;
    PublishRemoved(taken, bParam);
    return taken;
}

void RuntimeZone::SetNumCards(std::int32_t value) {
    // Published after a direct change of the list, which the kept sum did not follow.
    mCostSum.Drop();
    numCards = value;
    onZoneChanged.Raise(value);
}

void RuntimeZone::EraseTopGap() const {
    cards.erase(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(mTopGap));
    mTopGap = 0;
}

void RuntimeZone::PublishRemoved(const RuntimeCardPtr& removed, bool bParam) {
    PublishCount();
    onCardRemoved.Raise(removed, bParam);
}

void RuntimeZone::PublishCount() {
    numCards = static_cast<std::int32_t>(cards.size() - mTopGap);
    onZoneChanged.Raise(numCards);
}

}  // namespace Duelframe
