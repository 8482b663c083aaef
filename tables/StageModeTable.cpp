/*
 * Lists the members of a play mode row for the table reader, built once on first use and shared by
 * every later call.
 */
#include "tables/StageModeTable.h"

const RowFields<StageModeTable>& StageModeTable::Fields() {
    // A function-local static is initialised once, even with concurrent first calls, and lives
    // until the program ends, so the returned reference stays valid after the call.
    static const RowFields<StageModeTable> fields{
        ROW_FIELD(StageModeTable, index),    ROW_FIELD(StageModeTable, stageMode),
        ROW_FIELD(StageModeTable, title),    ROW_FIELD(StageModeTable, desc),
        ROW_FIELD(StageModeTable, listText), ROW_FIELD(StageModeTable, btnText),
    };
    return fields;
}
