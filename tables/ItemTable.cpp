/*
 * Lists the six item fields in a function-local static, built on first use and shared by later
 * calls.
 */
#include "tables/ItemTable.h"

const RowFields<ItemTable>& ItemTable::Fields() {
    static const RowFields<ItemTable> fields{
        ROW_FIELD(ItemTable, index),  ROW_FIELD(ItemTable, name), ROW_FIELD(ItemTable, icon),
        ROW_FIELD(ItemTable, baseId), ROW_FIELD(ItemTable, desc), ROW_FIELD(ItemTable, getAll),
    };
    return fields;
}
