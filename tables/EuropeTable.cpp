/*
 * Lists the members of a country row, built once on first use.
 */
#include "tables/EuropeTable.h"

const RowFields<EuropeTable>& EuropeTable::Fields() {
    static const RowFields<EuropeTable> fields{
        ROW_FIELD(EuropeTable, index),
        ROW_FIELD(EuropeTable, code),
        ROW_FIELD(EuropeTable, country),
    };
    return fields;
}
