#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// An item: goods, avatar or reward item ("item.csv").
struct ItemTable {
    std::int32_t index = 0;
    std::int32_t name = 0;
    std::string icon;
    std::int32_t baseId = 0;
    std::int32_t desc = 0;
    std::int16_t getAll = 0;

    static const RowFields<ItemTable>& Fields();
};
