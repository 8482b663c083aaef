/*
 * Lists the `QuestTable` members for the table readers, built once on the first call.
 */
#include "tables/QuestTable.h"

const RowFields<QuestTable>& QuestTable::Fields() {
    // Each entry takes its name from the member's spelling, so renaming a member such as
    // `rewardcount` also changes the header name it is bound to.
    static const RowFields<QuestTable> fields{
        ROW_FIELD(QuestTable, index),    ROW_FIELD(QuestTable, next),        ROW_FIELD(QuestTable, step),
        ROW_FIELD(QuestTable, group),    ROW_FIELD(QuestTable, sort),        ROW_FIELD(QuestTable, type),
        ROW_FIELD(QuestTable, subType),  ROW_FIELD(QuestTable, cndTurn),     ROW_FIELD(QuestTable, cond1Type),
        ROW_FIELD(QuestTable, cond1),    ROW_FIELD(QuestTable, cond2Type),   ROW_FIELD(QuestTable, cond2),
        ROW_FIELD(QuestTable, reset),    ROW_FIELD(QuestTable, require),     ROW_FIELD(QuestTable, tier),
        ROW_FIELD(QuestTable, rewardId), ROW_FIELD(QuestTable, rewardcount), ROW_FIELD(QuestTable, desc),
    };
    return fields;
}
