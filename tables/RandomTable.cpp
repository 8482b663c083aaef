/*
 * Lists the `RandomTable` members on first use, with `value` bound as a 64-bit integer.
 */
#include "tables/RandomTable.h"

const RowFields<RandomTable>& RandomTable::Fields() {
    static const RowFields<RandomTable> fields{
        ROW_FIELD(RandomTable, index),
        ROW_FIELD(RandomTable, randomGroupKey),
        ROW_FIELD(RandomTable, value),
        ROW_FIELD(RandomTable, probability),
    };
    return fields;
}
