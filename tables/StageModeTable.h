/*
 * Holds one row of play mode texts, with a mode value to tell which mode they belong to and a
 * field list through which the row is read.
 */
#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>

// The texts of a play mode ("stageMode.csv").
struct StageModeTable {
    std::int32_t index = 0;
    // Empty braces give the value 0, which is Tutorial, so a row whose mode was never filled in
    // looks like a tutorial row.
    StageModeType stageMode{};
    // This and the three fields below are numbers of the same type as the ids in TextRow, not the
    // strings themselves.
    std::int32_t title = 0;
    std::int32_t desc = 0;
    std::int32_t listText = 0;
    std::int32_t btnText = 0;

    static const RowFields<StageModeTable>& Fields();
};
