#pragma once

#include "tables/RowFields.h"

#include <cstdint>

// Second level of a card pack draw: yields a card index ("random.csv").
struct RandomTable {
    std::int32_t index = 0;
    std::int32_t randomGroupKey = 0;
    std::int64_t value = 0;
    std::int32_t probability = 0;

    static const RowFields<RandomTable>& Fields();
};
