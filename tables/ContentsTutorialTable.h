#pragma once

#include "tables/RowFields.h"

#include <cstdint>

// The switch value of a tutorial per server domain ("contents_tutorial.csv").
struct ContentsTutorialTable {
    std::int32_t index = 0;
    std::int32_t tutorial = 0;
    std::int32_t Dev = 0;
    std::int32_t Qa = 0;
    std::int32_t Production = 0;

    static const RowFields<ContentsTutorialTable>& Fields();
};
