/*
 * Lists the card filter fields that a table reader can fill.
 */
#include "tables/CardFilterTable.h"

const RowFields<CardFilterTable>& CardFilterTable::Fields() {
    // Static because CSVReader keeps pointers to the entries after this call returns.
    static const RowFields<CardFilterTable> fields{
        ROW_FIELD(CardFilterTable, index),       ROW_FIELD(CardFilterTable, type),
        ROW_FIELD(CardFilterTable, filterType),  ROW_FIELD(CardFilterTable, filter),
        ROW_FIELD(CardFilterTable, filterValue), ROW_FIELD(CardFilterTable, sortType),
        ROW_FIELD(CardFilterTable, sort),
    };
    return fields;
}
