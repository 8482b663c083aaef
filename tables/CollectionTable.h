/*
 * Holds one collection row with zero or empty defaults, and offers its field list through Fields.
 */
#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>
#include <vector>

// A card collection with its reward ("collection.csv").
struct CollectionTable {
    std::int32_t index = 0;
    CardType type{};
    std::int32_t sort = 0;
    std::int32_t name = 0;
    std::int32_t reward = 0;
    std::int32_t rewardCount = 0;
    // 64-bit like the keys of CardRecordIndex, so FieldTypeOf classes it as DefaultArray.
    std::vector<std::int64_t> cardList;

    static const RowFields<CollectionTable>& Fields();
};
