/*
 * Lists the members of a card staging row, so that table code can address them as fields. A new
 * column needs a member in the struct and an entry in this list.
 */
#include "tables/EffectDirectionTable.h"

const RowFields<EffectDirectionTable>& EffectDirectionTable::Fields() {
    // A function-local static is initialised once, even with concurrent first callers, and the
    // returned reference stays valid until program exit.
    static const RowFields<EffectDirectionTable> fields{
        ROW_FIELD(EffectDirectionTable, index),        ROW_FIELD(EffectDirectionTable, s0),
        ROW_FIELD(EffectDirectionTable, cardMoveType), ROW_FIELD(EffectDirectionTable, cardDeleteTime),
        ROW_FIELD(EffectDirectionTable, s0playTime),   ROW_FIELD(EffectDirectionTable, s1type),
        ROW_FIELD(EffectDirectionTable, s1),           ROW_FIELD(EffectDirectionTable, s1startNode),
        ROW_FIELD(EffectDirectionTable, s1endNode),    ROW_FIELD(EffectDirectionTable, s1bulletType),
        ROW_FIELD(EffectDirectionTable, s1bulletVal),  ROW_FIELD(EffectDirectionTable, s1Sound),
        ROW_FIELD(EffectDirectionTable, hitTiming),    ROW_FIELD(EffectDirectionTable, hitEffect),
        ROW_FIELD(EffectDirectionTable, hitSound),     ROW_FIELD(EffectDirectionTable, a1DelayEdit),
        ROW_FIELD(EffectDirectionTable, a2DelayEdit),
    };
    return fields;
}
