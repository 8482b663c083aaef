#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// A text of the current language by its id. TextTable holds the downloaded texts (ids below
// 100000000), ResourceTextTable the built-in ones (ids from 100000000).
struct TextRow {
    std::int32_t index = 0;
    std::string text;
};

struct TextTable : TextRow {
    static const RowFields<TextTable>& Fields();
};

struct ResourceTextTable : TextRow {
    static const RowFields<ResourceTextTable>& Fields();
};
