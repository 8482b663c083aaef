/*
 * Lists the members of a filter word row, built once.
 */
#include "tables/FilterTable.h"

const RowFields<FilterTable>& FilterTable::Fields() {
    static const RowFields<FilterTable> fields{
        ROW_FIELD(FilterTable, index),
        ROW_FIELD(FilterTable, text),
    };
    return fields;
}
