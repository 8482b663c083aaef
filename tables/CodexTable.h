#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>
#include <vector>

// A page of the card codex ("codex.csv").
struct CodexTable {
    std::int32_t index = 0;
    std::int32_t sort = 0;
    std::int32_t on = 0;
    CardType type{};
    std::vector<std::int64_t> cardList;

    static const RowFields<CodexTable>& Fields();
};
