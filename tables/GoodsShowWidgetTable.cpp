/*
 * Builds the row type's field list once, on the first call, and returns that same object by
 * reference afterwards.
 */
#include "tables/GoodsShowWidgetTable.h"

const RowFields<GoodsShowWidgetTable>& GoodsShowWidgetTable::Fields() {
    static const RowFields<GoodsShowWidgetTable> fields{
        ROW_FIELD(GoodsShowWidgetTable, index),
        ROW_FIELD(GoodsShowWidgetTable, lobbyUi),
        ROW_FIELD(GoodsShowWidgetTable, widgetList),
        ROW_FIELD(GoodsShowWidgetTable, prefabName),
    };
    return fields;
}
