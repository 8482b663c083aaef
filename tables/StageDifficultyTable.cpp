/*
 * Lists the six `StageDifficultyTable` members by name, built on the first call and returned by
 * reference from then on.
 */
#include "tables/StageDifficultyTable.h"

const RowFields<StageDifficultyTable>& StageDifficultyTable::Fields() {
    static const RowFields<StageDifficultyTable> fields{
        ROW_FIELD(StageDifficultyTable, index),  ROW_FIELD(StageDifficultyTable, gauge),
        ROW_FIELD(StageDifficultyTable, gapMin), ROW_FIELD(StageDifficultyTable, gapMax),
        ROW_FIELD(StageDifficultyTable, desc),   ROW_FIELD(StageDifficultyTable, color),
    };
    return fields;
}
