/*
 * Lists the integer index and the four string members of a `ResourceFontTable` row, built once on
 * the first call.
 */
#include "tables/ResourceFontTable.h"

const RowFields<ResourceFontTable>& ResourceFontTable::Fields() {
    static const RowFields<ResourceFontTable> fields{
        ROW_FIELD(ResourceFontTable, index),    ROW_FIELD(ResourceFontTable, text),
        ROW_FIELD(ResourceFontTable, font_num), ROW_FIELD(ResourceFontTable, font_label),
        ROW_FIELD(ResourceFontTable, font),
    };
    return fields;
}
