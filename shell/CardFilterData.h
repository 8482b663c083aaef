#pragma once

#include <cstdint>

enum class CardDeckTabType : int32_t { ALL = 0, UNIT = 1, MAGIC = 2 };

// COST_0 .. COST_10 stand for the costs themselves.
enum class CardCostType : int32_t {
    COST_0 = 0,
    COST_1,
    COST_2,
    COST_3,
    COST_4,
    COST_5,
    COST_6,
    COST_7,
    COST_8,
    COST_9,
    COST_10,
    ALL = 11,
};

enum class CardGradeType : int32_t {
    Grade_0 = 0,
    Grade_1,
    Grade_2,
    Grade_3,
    Grade_4,
    Grade_5,
    Grade_6,
    ALL = 7,
};

enum class CardSortType : int32_t {
    Cost_highest = 0,
    Cost_lowest = 1,
    Grade_highest = 2,
    Grade_lowest = 3,
    ATK_highest = 4,
    ATK_lowest = 5,
    HP_highest = 6,
    HP_lowest = 7,
};

// The owned-card grid's filter and sort choices for one page. The player state keeps one per page so that
// they survive closing and reopening the screens; they are never stored on the device.
struct CardFilterData {
    CardDeckTabType filterCardType = CardDeckTabType::ALL;
    CardCostType filterCost = CardCostType::ALL;
    CardGradeType filterGrade = CardGradeType::ALL;
    bool showLocked = true;
    bool showInDeck = true;
    bool showNFT = true;
    bool showOnSale = true;
    bool showNotAvailable = true;
    CardSortType sortType = CardSortType::Cost_highest;

    bool operator==(const CardFilterData&) const = default;
};
