/*
 * Ties the members of a stage row to the table reader through one field list. The list is built on
 * the first call and then shared, so callers get a reference to the same object each time.
 */
#include "tables/StageTable.h"

// A new column takes two changes: a member in StageTable and an entry in this list. A member
// without an entry just keeps the default from its declaration as far as this list is concerned.
const RowFields<StageTable>& StageTable::Fields() {
    // Entries cover integers of two widths, an enumeration, strings and integer lists, so the
    // field type has to handle each of these member types.
    static const RowFields<StageTable> fields{
        ROW_FIELD(StageTable, index),
        ROW_FIELD(StageTable, stageMode),
        ROW_FIELD(StageTable, previousStage),
        ROW_FIELD(StageTable, nextStage),
        ROW_FIELD(StageTable, step),
        ROW_FIELD(StageTable, title),
        ROW_FIELD(StageTable, desc),
        ROW_FIELD(StageTable, movie),
        ROW_FIELD(StageTable, AiTierId),
        ROW_FIELD(StageTable, deckAiList),
        ROW_FIELD(StageTable, deckAiPower),
        ROW_FIELD(StageTable, deckUser),
        ROW_FIELD(StageTable, baseHpAi),
        ROW_FIELD(StageTable, baseHpUser),
        ROW_FIELD(StageTable, firstTurn),
        ROW_FIELD(StageTable, startingCard),
        ROW_FIELD(StageTable, startingCardLater),
        ROW_FIELD(StageTable, startExtraCard),
        ROW_FIELD(StageTable, startMana),
        ROW_FIELD(StageTable, startManaLater),
        ROW_FIELD(StageTable, shuffle),
        ROW_FIELD(StageTable, mulligan),
        ROW_FIELD(StageTable, addStatAtk),
        ROW_FIELD(StageTable, addStatHP),
        ROW_FIELD(StageTable, turnOverUse),
        ROW_FIELD(StageTable, battleField),
        ROW_FIELD(StageTable, bgmList),
    };
    return fields;
}
