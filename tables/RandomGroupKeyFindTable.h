#pragma once

#include "tables/RowFields.h"

#include <cstdint>

// First level of a card pack draw: picks the second-level group ("randomGroupKeyFind.csv").
struct RandomGroupKeyFindTable {
    std::int32_t index = 0;
    std::int32_t randomGroupKey = 0;
    std::int32_t randomGroupKeyValue = 0;
    std::int32_t probability = 0;

    static const RowFields<RandomGroupKeyFindTable>& Fields();
};
