#pragma once

#include "tables/RowFields.h"

#include <cstdint>

// A weighted value of a random-stat group ("randomStat.csv").
struct RandomStatTable {
    std::int32_t index = 0;
    std::int32_t randomGroupKey = 0;
    std::int64_t value = 0;
    std::int32_t probability = 0;

    static const RowFields<RandomStatTable>& Fields();
};
