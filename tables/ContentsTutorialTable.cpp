/*
 * Names the columns of a tutorial switch row; the list is built on the first call and returned by
 * reference afterwards.
 */
#include "tables/ContentsTutorialTable.h"

const RowFields<ContentsTutorialTable>& ContentsTutorialTable::Fields() {
    static const RowFields<ContentsTutorialTable> fields{
        ROW_FIELD(ContentsTutorialTable, index),      ROW_FIELD(ContentsTutorialTable, tutorial),
        ROW_FIELD(ContentsTutorialTable, Dev),        ROW_FIELD(ContentsTutorialTable, Qa),
        ROW_FIELD(ContentsTutorialTable, Production),
    };
    return fields;
}
