/*
 * Lists the `StageDeckTable` members once; the cards are bound as 64-bit integers.
 */
#include "tables/StageDeckTable.h"

const RowFields<StageDeckTable>& StageDeckTable::Fields() {
    static const RowFields<StageDeckTable> fields{
        ROW_FIELD(StageDeckTable, index),
        ROW_FIELD(StageDeckTable, cardList),
    };
    return fields;
}
