/*
 * Builds the CodexTable field list once, on first use, and returns that same list afterwards.
 */
#include "tables/CodexTable.h"

const RowFields<CodexTable>& CodexTable::Fields() {
    static const RowFields<CodexTable> fields{
        ROW_FIELD(CodexTable, index), ROW_FIELD(CodexTable, sort),     ROW_FIELD(CodexTable, on),
        ROW_FIELD(CodexTable, type),  ROW_FIELD(CodexTable, cardList),
    };
    return fields;
}
