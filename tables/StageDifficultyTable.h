#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <vector>

// A band of the grade difference between two decks ("difficulty.csv").
struct StageDifficultyTable {
    std::int32_t index = 0;
    std::int32_t gauge = 0;
    std::int32_t gapMin = 0;
    std::int32_t gapMax = 0;
    std::int32_t desc = 0;
    std::vector<float> color;

    static const RowFields<StageDifficultyTable>& Fields();
};
