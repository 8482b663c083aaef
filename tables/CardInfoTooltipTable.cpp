/*
 * Lists the tooltip fields that table columns can bind to, built once on the first call.
 */
#include "tables/CardInfoTooltipTable.h"

const RowFields<CardInfoTooltipTable>& CardInfoTooltipTable::Fields() {
    static const RowFields<CardInfoTooltipTable> fields{
        ROW_FIELD(CardInfoTooltipTable, index),
        ROW_FIELD(CardInfoTooltipTable, name),
        ROW_FIELD(CardInfoTooltipTable, desc),
        ROW_FIELD(CardInfoTooltipTable, img),
    };
    return fields;
}
