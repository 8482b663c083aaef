/*
 * Lists the `RandomStatTable` members once; `value` is bound as a 64-bit integer, the other three
 * as 32-bit.
 */
#include "tables/RandomStatTable.h"

const RowFields<RandomStatTable>& RandomStatTable::Fields() {
    static const RowFields<RandomStatTable> fields{
        ROW_FIELD(RandomStatTable, index),
        ROW_FIELD(RandomStatTable, randomGroupKey),
        ROW_FIELD(RandomStatTable, value),
        ROW_FIELD(RandomStatTable, probability),
    };
    return fields;
}
