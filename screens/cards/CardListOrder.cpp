#include "screens/cards/CardListOrder.h"

#include <algorithm>
#include <array>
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
    std::vector<std::pair<Rank, CardOrderKey>> ranked;
    ranked.reserve(cards.size());
    for (const CardOrderKey& card : cards)
        ranked.emplace_back(RankOf(card, sortType), card);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = ranked[i].second;
}

void CardListOrder::SortEditDeck(std::vector<CardOrderKey>& cards) {
    Sort(cards, CardSortType::Cost_highest);
}
