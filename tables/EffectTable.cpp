/*
 * Lists the members of a visual effect row; the list is created on the first call and shared by
 * later ones.
 */
#include "tables/EffectTable.h"

const RowFields<EffectTable>& EffectTable::Fields() {
    static const RowFields<EffectTable> fields{
        ROW_FIELD(EffectTable, index),  ROW_FIELD(EffectTable, fxResource), ROW_FIELD(EffectTable, lifeTime),
        ROW_FIELD(EffectTable, sound),  ROW_FIELD(EffectTable, fe),         ROW_FIELD(EffectTable, be),
        ROW_FIELD(EffectTable, bundle), ROW_FIELD(EffectTable, poolCount),
    };
    return fields;
}
