#pragma once

#include <cstdint>
#include <vector>

#include "net/CardData.h"
#include "shell/CardFilterData.h"
#include "tables/CardTable.h"

// What the orders compare of one card: its row's cost, grade and type, its index, and the owned card's
// own attack and HP. Each compares as a 32-bit number.
struct CardOrderKey {
    int64_t cardSN = 0;
    int64_t index = 0;
    int32_t cost = 0;
    int32_t grade = 0;
    int32_t type = 0;
    int32_t atk = 0;
    int32_t hp = 0;

    static CardOrderKey Of(const CardData& card, const CardTable& row);
};

// The orders of the owned-card grid, and the deck's edit-list order that the deck popup shares. Keys are
// read once by the caller; the sort is stable, so cards equal on every key keep the order they came in,
// and an unknown order keeps the input order.
class CardListOrder {
public:
    // The cards' serials in that order.
    static std::vector<int64_t> Sort(const std::vector<CardOrderKey>& cards, CardSortType sortType);
    // Cost ascending, grade descending, index ascending, attack then HP descending.
    static std::vector<int64_t> SortEditDeck(const std::vector<CardOrderKey>& cards);
};
