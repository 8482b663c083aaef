#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <vector>

// A fixed deck of a stage ("deck.csv").
struct StageDeckTable {
    std::int32_t index = 0;
    std::vector<std::int64_t> cardList;

    static const RowFields<StageDeckTable>& Fields();
};
