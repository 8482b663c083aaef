/*
 * Lists the members of CardTable in declaration order for code that handles rows by field. The
 * list is built on the first call and the same object is returned from then on.
 */
#include "tables/CardTable.h"

const RowFields<CardTable>& CardTable::Fields() {
    // A static local gives thread-safe construction and lets callers keep the reference. A member
    // added to the struct has to be added here too, or it is absent from the list.
    static const RowFields<CardTable> fields{
        ROW_FIELD(CardTable, index),        ROW_FIELD(CardTable, nextGrade),
        ROW_FIELD(CardTable, name),         ROW_FIELD(CardTable, img),
        ROW_FIELD(CardTable, imgBG),        ROW_FIELD(CardTable, frameUi),
        ROW_FIELD(CardTable, imgInGame),    ROW_FIELD(CardTable, imgInGameBG),
        ROW_FIELD(CardTable, thumbBG),      ROW_FIELD(CardTable, chip),
        ROW_FIELD(CardTable, type),         ROW_FIELD(CardTable, attackRange),
        ROW_FIELD(CardTable, cost),         ROW_FIELD(CardTable, grade),
        ROW_FIELD(CardTable, atk),          ROW_FIELD(CardTable, atkRate),
        ROW_FIELD(CardTable, hp),           ROW_FIELD(CardTable, hpRate),
        ROW_FIELD(CardTable, speed),        ROW_FIELD(CardTable, prefab),
        ROW_FIELD(CardTable, magic),        ROW_FIELD(CardTable, desc),
        ROW_FIELD(CardTable, descPassive),  ROW_FIELD(CardTable, baseId),
        ROW_FIELD(CardTable, deadFx),       ROW_FIELD(CardTable, collectionId),
        ROW_FIELD(CardTable, gradeMin),     ROW_FIELD(CardTable, gradeMax),
        ROW_FIELD(CardTable, acquirePlace),
    };
    return fields;
}
