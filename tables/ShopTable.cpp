/*
 * Lists the `ShopTable` members by name and type for the table readers.
 */
#include "tables/ShopTable.h"

const RowFields<ShopTable>& ShopTable::Fields() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Entries are in declaration order, and a new member needs its own entry here to be read from
    // the table.
    static const RowFields<ShopTable> fields{
        ROW_FIELD(ShopTable, limitType),   ROW_FIELD(ShopTable, moneyType),
        ROW_FIELD(ShopTable, tab),         ROW_FIELD(ShopTable, onSale),
        ROW_FIELD(ShopTable, textSynth),   ROW_FIELD(ShopTable, limitCount),
        ROW_FIELD(ShopTable, imgSize),     ROW_FIELD(ShopTable, promotionType),
        ROW_FIELD(ShopTable, index),       ROW_FIELD(ShopTable, itemId),
        ROW_FIELD(ShopTable, itemCount),   ROW_FIELD(ShopTable, bonus),
        ROW_FIELD(ShopTable, price),       ROW_FIELD(ShopTable, itemIndex),
        ROW_FIELD(ShopTable, sort),        ROW_FIELD(ShopTable, promotionValue),
        ROW_FIELD(ShopTable, cooltime),    ROW_FIELD(ShopTable, productId_i),
        ROW_FIELD(ShopTable, productId_g), ROW_FIELD(ShopTable, productId_s),
    };
    return fields;
}
