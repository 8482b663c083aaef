#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>

// A card filter that an effect slot refers to ("cardFilter.csv").
struct CardFilterTable {
    std::int32_t index = 0;
    CardType type{};
    CardFilterType filterType{};
    FilterCndType filter{};
    std::int32_t filterValue = 0;
    CardFilterType sortType{};
    SortType sort{};

    static const RowFields<CardFilterTable>& Fields();
};
