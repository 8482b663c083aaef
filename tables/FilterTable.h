#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// A word that player names may not contain ("text_filter_all.csv").
struct FilterTable {
    std::int32_t index = 0;
    std::string text;

    static const RowFields<FilterTable>& Fields();
};
