/*
 * Sorts cards by packing their keys into unsigned integers, so a whole multi-key order becomes a
 * few integer comparisons. Sort has RankOf build one Ranked per card, sorts the ranks, and reads
 * the serials back through each rank's position. SortEditDeck takes the same path with a fixed
 * order. The rank buffer belongs to the thread and is refilled on every known-order call.
 */
#include "screens/cards/CardListOrder.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <utility>

namespace {

// A key as an unsigned word that orders the same way: ascending, or descending when flipped.
constexpr std::uint32_t Up(int64_t value) {
    // Flipping the sign bit puts negatives below positives in unsigned order: -1 becomes
    // 0x7FFFFFFF, 0 becomes 0x80000000, 1 becomes 0x80000001. The cast keeps the low 32 bits, so a
    // wider index would lose its upper part.
    return static_cast<std::uint32_t>(static_cast<int32_t>(value)) ^ 0x80000000u;
}
constexpr std::uint32_t Down(int64_t value) {
    // Inverting every bit reverses the order: 5 gives 0x7FFFFFFA and 3 gives 0x7FFFFFFC, so 5
    // sorts first.
    return ~Up(value);
}

// Six keys in three words, compared in order; the position last keeps equal cards in their input order.
struct Ranked {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::uint64_t third = 0;
    std::uint32_t position = 0;

    // The defaulted comparison goes through the members as declared, so their order is the sort
    // priority and position must stay last.
    auto operator<=>(const Ranked&) const = default;
};

constexpr std::uint64_t Pair(std::uint32_t high, std::uint32_t low) {
    return static_cast<std::uint64_t>(high) << 32 | low;
}

// Up puts small values first, so under Cost_highest a card of cost 2 comes before one of cost 5.
Ranked RankOf(const CardOrderKey& k, CardSortType sortType, std::uint32_t position) {
    switch (sortType) {
        case CardSortType::Cost_highest:
            return {Pair(Up(k.cost), Down(k.grade)), Pair(Up(k.index), Down(k.atk)), Pair(Down(k.hp), 0),
                    position};
        case CardSortType::Cost_lowest:
            return {Pair(Down(k.cost), Down(k.grade)), Pair(Up(k.index), Down(k.atk)), Pair(Down(k.hp), 0),
                    position};
        case CardSortType::Grade_highest:
            return {Pair(Up(k.grade), Up(k.cost)), Pair(Up(k.index), Down(k.atk)), Pair(Down(k.hp), 0),
                    position};
        case CardSortType::Grade_lowest:
            return {Pair(Down(k.grade), Up(k.cost)), Pair(Up(k.index), Down(k.atk)), Pair(Down(k.hp), 0),
                    position};
        // The attack and HP orders group by type first; the chosen figure only decides within one
        // type.
        case CardSortType::ATK_highest:
            return {Pair(Up(k.type), Up(k.atk)), Pair(Up(k.cost), Down(k.grade)),
                    Pair(Up(k.index), Down(k.hp)), position};
        case CardSortType::ATK_lowest:
            return {Pair(Up(k.type), Down(k.atk)), Pair(Up(k.cost), Down(k.grade)),
                    Pair(Up(k.index), Down(k.hp)), position};
        case CardSortType::HP_highest:
            return {Pair(Up(k.type), Up(k.hp)), Pair(Up(k.cost), Down(k.grade)),
                    Pair(Up(k.index), Down(k.atk)), position};
        case CardSortType::HP_lowest:
            return {Pair(Up(k.type), Down(k.hp)), Pair(Up(k.cost), Down(k.grade)),
                    Pair(Up(k.index), Down(k.atk)), position};
    }
    return {0, 0, 0, position};
}

bool IsKnown(CardSortType sortType) {
    const auto value = static_cast<int32_t>(sortType);
    // Any value between these two counts as known, so a new order numbered outside them would
    // leave the input order.
    return value >= static_cast<int32_t>(CardSortType::Cost_highest) &&
           value <= static_cast<int32_t>(CardSortType::HP_lowest);
}

}  // namespace

CardOrderKey CardOrderKey::Of(const CardData& card, const CardTable& row) {
    return {card.mCardSN, card.mIndex, row.cost, row.grade, static_cast<int32_t>(row.type),
            card.mAtk,    card.mHP};
}

std::vector<int64_t> CardListOrder::Sort(const std::vector<CardOrderKey>& cards, CardSortType sortType) {
    std::vector<int64_t> serials;
    serials.reserve(cards.size());
    if (!IsKnown(sortType)) {
        for (const CardOrderKey& card : cards)
            serials.push_back(card.cardSN);
        return serials;
    }
    // The grid sorts on every filter change: the ranks' buffer is kept for the next call.
    thread_local std::vector<Ranked> ranked;
    // Clearing keeps the capacity, so only a list longer than the buffer has room for allocates
    // again.
    ranked.clear();
    ranked.reserve(cards.size());
    for (std::uint32_t i = 0; i < cards.size(); ++i)
        ranked.push_back(RankOf(cards[i], sortType, i));
    // Every rank is distinct by its position, so the plain sort keeps equal cards in input order.
    std::sort(ranked.begin(), ranked.end());
    for (const Ranked& rank : ranked)
        serials.push_back(cards[rank.position].cardSN);
    return serials;
}

std::vector<int64_t> CardListOrder::SortEditDeck(const std::vector<CardOrderKey>& cards) {
    return Sort(cards, CardSortType::Cost_highest);
}
