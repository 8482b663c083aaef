/*
 * Builds one sort key per entry, lets CardListOrder order the keys, and copies the entries back in
 * the order of the returned positions. Entries without a table row skip the sort and are collected
 * separately.
 */
#include "screens/cards/DeckInfoCardOrder.h"

#include <cstddef>

#include "screens/cards/CardListOrder.h"
#include "tables/GameTableManager.h"

void SortDeckInfoCards(std::vector<BattleLogCardData>& cards) {
    const GameTableManager& tables = GameTableManager::Instance();
    // The edit list's order over the entries, each keyed once by its position in the list.
    std::vector<CardOrderKey> keys;
    std::vector<BattleLogCardData> withoutRow;
    keys.reserve(cards.size());
    for (std::size_t position = 0; position < cards.size(); ++position) {
        const BattleLogCardData& entry = cards[position];
        const CardWappingTable* row = tables.GetCardWappingTable(entry.mIndex);
        if (!row) {
            withoutRow.push_back(entry);
            continue;
        }
        CardData card;
        // The serial field carries the entry's position, so the sort's result can index cards
        // directly: a result of 2, 0, 1 puts the third entry first, then the first, then the
        // second.
        card.mCardSN = static_cast<int64_t>(position);
        card.mIndex = entry.mIndex;
        card.mAtk = entry.mAtk;
        card.mHP = entry.mHP;
        keys.push_back(CardOrderKey::Of(card, row->table));
    }
    std::vector<BattleLogCardData> sorted;
    sorted.reserve(cards.size());
    for (const int64_t position : CardListOrder::SortEditDeck(keys))
        sorted.push_back(cards[static_cast<std::size_t>(position)]);
    // Still in their input order, because they were collected in one forward pass.
    sorted.insert(sorted.end(), withoutRow.begin(), withoutRow.end());
    cards = std::move(sorted);
}
