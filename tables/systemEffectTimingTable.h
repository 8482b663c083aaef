#pragma once

#include "tables/RowFields.h"

#include <cstdint>

// Presentation wait of one effect type ("systemEffectTiming.csv"), keyed by the effect type number.
struct systemEffectTimingTable {
    std::int32_t index = 0;
    float delay = 0.0f;

    static const RowFields<systemEffectTimingTable>& Fields();
};
