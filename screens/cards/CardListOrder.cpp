#include "screens/cards/CardListOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

// Lexicographic rank: smaller first. A descending key is negated.
using Rank = std::array<int64_t, 6>;

Rank RankOf(const CardOrderKey& k, CardSortType sortType) {
    switch (sortType) {
        case CardSortType::Cost_highest:
            return {k.cost, -k.grade, k.index, -k.atk, -k.hp, 0};
        case CardSortType::Cost_lowest:
            return {-k.cost, -k.grade, k.index, -k.atk, -k.hp, 0};
        case CardSortType::Grade_highest:
            return {k.grade, k.cost, k.index, -k.atk, -k.hp, 0};
        case CardSortType::Grade_lowest:
            return {-k.grade, k.cost, k.index, -k.atk, -k.hp, 0};
        case CardSortType::ATK_highest:
            return {k.type, k.atk, k.cost, -k.grade, k.index, -k.hp};
        case CardSortType::ATK_lowest:
            return {k.type, -k.atk, k.cost, -k.grade, k.index, -k.hp};
        case CardSortType::HP_highest:
            return {k.type, k.hp, k.cost, -k.grade, k.index, -k.atk};
        case CardSortType::HP_lowest:
            return {k.type, -k.hp, k.cost, -k.grade, k.index, -k.atk};
    }
    return {};
}

bool IsKnown(CardSortType sortType) {
    const auto value = static_cast<int32_t>(sortType);
    return value >= static_cast<int32_t>(CardSortType::Cost_highest) &&
           value <= static_cast<int32_t>(CardSortType::HP_lowest);
}

}  // namespace

CardOrderKey CardOrderKey::Of(const CardData& card, const CardTable& row) {
    return {card.mCardSN, card.mIndex, row.cost, row.grade, static_cast<int32_t>(row.type),
            card.mAtk,    card.mHP};
}

void CardListOrder::Sort(std::vector<CardOrderKey>& cards, CardSortType sortType) {
    if (!IsKnown(sortType))
        return;
    // Each card's rank once; the sort moves small positions, not the keys.
    std::vector<Rank> ranks;
    ranks.reserve(cards.size());
    for (const CardOrderKey& card : cards)
        ranks.push_back(RankOf(card, sortType));
    std::vector<std::uint32_t> order(cards.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&ranks](std::uint32_t a, std::uint32_t b) { return ranks[a] < ranks[b]; });
    std::vector<CardOrderKey> sorted;
    sorted.reserve(cards.size());
    for (const std::uint32_t position : order)
        sorted.push_back(cards[position]);
    cards = std::move(sorted);
}

void CardListOrder::SortEditDeck(std::vector<CardOrderKey>& cards) {
    Sort(cards, CardSortType::Cost_highest);
}
