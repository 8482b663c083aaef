/*
 * Holds one shop product as plain values; `ShopTabIndex` selects, groups and orders products by a
 * few of these fields.
 */
#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>
#include <string>

// One shop product ("shop.csv"); the short fields come first, as in the data.
struct ShopTable {
    LimitDayType limitType{};
    std::int16_t moneyType = 0;
    // Key of the product's list in `ShopTabIndex`, which relies on this 16-bit width.
    std::int16_t tab = 0;
    // Values below 1 keep the product out of the tab lists.
    std::int16_t onSale = 0;
    std::int16_t textSynth = 0;
    std::int16_t limitCount = 0;
    std::int16_t imgSize = 0;
    std::int16_t promotionType = 0;
    std::int32_t index = 0;
    std::int32_t itemId = 0;
    std::int32_t itemCount = 0;
    std::int32_t bonus = 0;
    std::int32_t price = 0;
    std::int32_t itemIndex = 0;
    // Larger values are listed first within a tab.
    std::int32_t sort = 0;
    std::int32_t promotionValue = 0;
    std::int32_t cooltime = 0;
    std::string productId_i;
    std::string productId_g;
    std::string productId_s;

    static const RowFields<ShopTable>& Fields();
};
