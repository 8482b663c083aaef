#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// Font names of one language ("font.csv").
struct ResourceFontTable {
    std::int32_t index = 0;
    std::string text;
    std::string font_num;
    std::string font_label;
    std::string font;

    static const RowFields<ResourceFontTable>& Fields();
};
