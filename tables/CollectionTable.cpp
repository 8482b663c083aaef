/*
 * Builds the CollectionTable field list on the first call and shares it afterwards; new members
 * have to be listed here too.
 */
#include "tables/CollectionTable.h"

const RowFields<CollectionTable>& CollectionTable::Fields() {
    static const RowFields<CollectionTable> fields{
        ROW_FIELD(CollectionTable, index),    ROW_FIELD(CollectionTable, type),
        ROW_FIELD(CollectionTable, sort),     ROW_FIELD(CollectionTable, name),
        ROW_FIELD(CollectionTable, reward),   ROW_FIELD(CollectionTable, rewardCount),
        ROW_FIELD(CollectionTable, cardList),
    };
    return fields;
}
