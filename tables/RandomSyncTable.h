#pragma once

#include "tables/RowFields.h"

#include <cstdint>

// The shared random table that both peers of a battle read ("randomSync.csv", keys 1 to 200).
struct RandomSyncTable {
    std::int32_t index = 0;
    std::int32_t rate1 = 0;
    std::int32_t rate2 = 0;
    std::int32_t rate3 = 0;

    static const RowFields<RandomSyncTable>& Fields();
};
