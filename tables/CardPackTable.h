#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// A card pack sold in the shop ("cardPack.csv").
struct CardPackTable {
    std::int32_t index = 0;
    std::string img;
    std::int32_t name = 0;
    std::int32_t Packdesc = 0;
    std::int32_t probabilityDesc = 0;
    std::int32_t amount = 0;
    std::int32_t randomId = 0;
    std::int32_t shopId = 0;

    static const RowFields<CardPackTable>& Fields();
};
