/*
 * Holds one quest row as plain values, with zero or false in each field that no cell has filled.
 */
#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>

// A daily quest, an achievement step or a profile quest ("quest.csv").
struct QuestTable {
    std::int32_t index = 0;
    // Index of the achievement that follows this one.
    std::int32_t next = 0;
    std::int32_t step = 0;
    // Chain key; `QuestIndex` uses it for `Once` quests only.
    std::int32_t group = 0;
    std::int32_t sort = 0;
    QuestType type{};
    QuestSubType subType{};
    std::int32_t cndTurn = 0;
    QuestConditionType cond1Type{};
    std::int32_t cond1 = 0;
    QuestConditionType cond2Type{};
    std::int32_t cond2 = 0;
    bool reset = false;
    std::int32_t require = 0;
    std::int32_t tier = 0;
    std::int32_t rewardId = 0;
    std::int32_t rewardcount = 0;
    // Key of the description text, not the text itself.
    std::int32_t desc = 0;

    static const RowFields<QuestTable>& Fields();
};
