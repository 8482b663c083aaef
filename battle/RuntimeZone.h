#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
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
    // Takes out the card at position 0 as RemoveCard would and hands it over; null for an empty zone.
    RuntimeCardPtr TakeTopCard(bool bParam);
    bool Contains(const RuntimeCard* card) const {
        const CardSpan held = Held();
        return std::any_of(held.begin(), held.end(),
                           [card](const RuntimeCardPtr& one) { return one.get() == card; });
    }
    // Read without handing the list out.
    bool IsEmpty() const { return Held().empty(); }

    // Effect handlers may change the list directly and then publish the count through SetNumCards. Handing
    // the list out for change drops the kept cost sum.
    std::vector<RuntimeCardPtr>& GetCards() {
        mCostSum.Drop();
        CloseTopGap();
        return cards;
    }
    const std::vector<RuntimeCardPtr>& GetCards() const {
        CloseTopGap();
        return cards;
    }
    std::int32_t GetNumCards() const { return numCards; }
    // Raises the count event only.
    void SetNumCards(std::int32_t value);

    // The cards' costs, each times its place counted from 1 at the top. Kept until the list changes or
    // the CardCostRevision moves on: the battle record reads it before every action.
    std::int64_t GetPlaceWeightedCost() const {
        return mCostSum.Holds() ? mCostSum.Value() : KeepPlaceWeightedCost();
    }

    std::int32_t zoneId = 0;
    std::int32_t instanceId = 0;
    std::string name;
    std::int32_t maxCards = 0;  // checked by no operation
    ZoneChangedEvent onZoneChanged;
    CardEvent onCardAdded;
    CardEvent onCardRemoved;

private:
    using CardSpan = std::span<const RuntimeCardPtr>;

    // Raises the count event after an operation of the zone's own.
    void PublishCount();
    // The events of a card taken out, held by the caller while the handlers run.
    void PublishRemoved(const RuntimeCardPtr& removed, bool bParam);
    // The cards the zone holds, without the places left at the top.
    CardSpan Held() const { return CardSpan(cards).subspan(mTopGap); }
    // The list is handed out whole: the places left at the top go first.
    void CloseTopGap() const {
        if (mTopGap > 0) {
            EraseTopGap();
        }
    }
    void EraseTopGap() const;
    // Works the place-weighted cost out anew and keeps it.
    std::int64_t KeepPlaceWeightedCost() const;

    // The place-weighted cost of the list, kept while no card's cost may have moved, and brought along over
    // a card added or taken out at one place: the cards behind that place move one place on or back. Kept
    // only while every card has a cost stat, as a card's first stats move no CardCostRevision.
    class KeptCostSum {
    public:
        bool Holds() const { return mKept && mRevision == CardCostRevision::Current(); }
        std::int64_t Value() const { return mWeighted; }
        void Keep(CardSpan cards);
        // Before `card` goes in at `place`.
        void Insert(CardSpan cards, std::size_t place, const RuntimeCard& card);
        // Before the card at `place` goes out.
        void Erase(CardSpan cards, std::size_t place);
        void Drop() { mKept = false; }

    private:
        // The cost of the cards from `place` on, walking the shorter side of the list.
        std::int64_t CostFrom(CardSpan cards, std::size_t place) const;

        std::int64_t mWeighted = 0;
        std::int64_t mTotal = 0;
        std::uint64_t mRevision = 0;
        bool mKept = false;
    };

    // A card drawn from the top leaves an empty place there instead of moving every card behind it up: the
    // deck is drawn from all battle long. The places go when the list is next handed out, which every
    // reader of the list goes through, so no reader sees them; a card put on top fills the last of them.
    mutable std::vector<RuntimeCardPtr> cards;
    mutable std::size_t mTopGap = 0;
    std::int32_t numCards = 0;
    mutable KeptCostSum mCostSum;
};

}  // namespace Duelframe
