/*
 * Lists the card pack fields open to table columns.
 */
#include "tables/CardPackTable.h"

const RowFields<CardPackTable>& CardPackTable::Fields() {
    // The order here is free: CSVReader finds fields by name, not by position.
    static const RowFields<CardPackTable> fields{
        ROW_FIELD(CardPackTable, index),
        ROW_FIELD(CardPackTable, img),
        ROW_FIELD(CardPackTable, name),
        ROW_FIELD(CardPackTable, Packdesc),
        ROW_FIELD(CardPackTable, probabilityDesc),
        ROW_FIELD(CardPackTable, amount),
        ROW_FIELD(CardPackTable, randomId),
        ROW_FIELD(CardPackTable, shopId),
    };
    return fields;
}
