/*
 * Names the columns of a content switch row; the list is built once and then returned by
 * reference.
 */
#include "tables/ContentsTable.h"

const RowFields<ContentsTable>& ContentsTable::Fields() {
    static const RowFields<ContentsTable> fields{
        ROW_FIELD(ContentsTable, index),      ROW_FIELD(ContentsTable, contentsType),
        ROW_FIELD(ContentsTable, Dev),        ROW_FIELD(ContentsTable, Qa),
        ROW_FIELD(ContentsTable, Production),
    };
    return fields;
}
