/*
 * Lists the four integer members of a `RandomGroupKeyFindTable` row by name, built on the first
 * call and shared by later ones.
 */
#include "tables/RandomGroupKeyFindTable.h"

const RowFields<RandomGroupKeyFindTable>& RandomGroupKeyFindTable::Fields() {
    static const RowFields<RandomGroupKeyFindTable> fields{
        ROW_FIELD(RandomGroupKeyFindTable, index),
        ROW_FIELD(RandomGroupKeyFindTable, randomGroupKey),
        ROW_FIELD(RandomGroupKeyFindTable, randomGroupKeyValue),
        ROW_FIELD(RandomGroupKeyFindTable, probability),
    };
    return fields;
}
