#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>

// The switch value of a game content per server domain ("contents.csv").
struct ContentsTable {
    std::int32_t index = 0;
    ContentsType contentsType{};
    std::int32_t Dev = 0;
    std::int32_t Qa = 0;
    std::int32_t Production = 0;

    static const RowFields<ContentsTable>& Fields();
};
