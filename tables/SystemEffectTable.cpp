/*
 * Gives the table reader the field list of an effect type row, which mixes integers, floats, a
 * string and an enumeration. The list is a single shared object, created on the first call.
 */
#include "tables/SystemEffectTable.h"

// Keep this list in step with the struct: IsGood, for one, compares the isGood member with 1, and
// its default of 0 would make an effect count as not beneficial if the column were not read.
const RowFields<SystemEffectTable>& SystemEffectTable::Fields() {
    static const RowFields<SystemEffectTable> fields{
        ROW_FIELD(SystemEffectTable, index),        ROW_FIELD(SystemEffectTable, systemEffect),
        ROW_FIELD(SystemEffectTable, toolTip),      ROW_FIELD(SystemEffectTable, SubCard),
        ROW_FIELD(SystemEffectTable, vfxId),        ROW_FIELD(SystemEffectTable, vfxLoop),
        ROW_FIELD(SystemEffectTable, vfxIconLoop),  ROW_FIELD(SystemEffectTable, img),
        ROW_FIELD(SystemEffectTable, aiType),       ROW_FIELD(SystemEffectTable, isGood),
        ROW_FIELD(SystemEffectTable, stackSubTime), ROW_FIELD(SystemEffectTable, aiRef),
        ROW_FIELD(SystemEffectTable, weight),       ROW_FIELD(SystemEffectTable, aiBase),
    };
    // Returning a reference is sound because the static list outlives every caller's use during
    // normal running.
    return fields;
}
