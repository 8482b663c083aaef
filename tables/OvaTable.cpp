/*
 * Lists the `OvaTable` members as named, typed entries; the list is built on the first call and
 * the same one is returned afterwards.
 */
#include "tables/OvaTable.h"

const RowFields<OvaTable>& OvaTable::Fields() {
    static const RowFields<OvaTable> fields{
        ROW_FIELD(OvaTable, stageLock), ROW_FIELD(OvaTable, index),     ROW_FIELD(OvaTable, name),
        ROW_FIELD(OvaTable, actor),     ROW_FIELD(OvaTable, mb_kr),     ROW_FIELD(OvaTable, mb_jp),
        ROW_FIELD(OvaTable, thumbnail), ROW_FIELD(OvaTable, subtitles), ROW_FIELD(OvaTable, kr),
        ROW_FIELD(OvaTable, jp),
    };
    return fields;
}
