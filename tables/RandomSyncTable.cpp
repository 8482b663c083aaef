/*
 * Lists the index and the three rates of a `RandomSyncTable` row, built on first use.
 */
#include "tables/RandomSyncTable.h"

const RowFields<RandomSyncTable>& RandomSyncTable::Fields() {
    static const RowFields<RandomSyncTable> fields{
        ROW_FIELD(RandomSyncTable, index),
        ROW_FIELD(RandomSyncTable, rate1),
        ROW_FIELD(RandomSyncTable, rate2),
        ROW_FIELD(RandomSyncTable, rate3),
    };
    return fields;
}
