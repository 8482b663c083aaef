#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// A keyword tooltip shown with cards ("toolTip.csv").
struct CardInfoTooltipTable {
    std::int32_t index = 0;
    std::int32_t name = 0;
    std::int32_t desc = 0;
    std::string img;

    static const RowFields<CardInfoTooltipTable>& Fields();
};
