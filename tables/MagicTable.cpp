/*
 * Handles a row whose four effect slots repeat the same member names behind a prefix. One macro
 * lists a slot's members as row fields, the other copies them into a MagicEffectSlot.
 */
#include "tables/MagicTable.h"

// The bare prefix is a member too: a1 expands to a1Target, a1TargetCnt and so on, with a1 itself
// sixth of eleven.
#define MAGIC_SLOT_FIELDS_(p)                                                                             \
    ROW_FIELD(MagicTable, p##Target), ROW_FIELD(MagicTable, p##TargetCnt), ROW_FIELD(MagicTable, p##Cnd), \
        ROW_FIELD(MagicTable, p##CndVal1), ROW_FIELD(MagicTable, p##CndVal2), ROW_FIELD(MagicTable, p),   \
        ROW_FIELD(MagicTable, p##Val1), ROW_FIELD(MagicTable, p##Val2), ROW_FIELD(MagicTable, p##Filter), \
        ROW_FIELD(MagicTable, p##Duration), ROW_FIELD(MagicTable, p##Ai)

// Initialises by position, so this order must match MagicEffectSlot's declaration; swapped members
// of convertible types would still compile.
#define MAGIC_SLOT_VALUE_(p)                                                                     \
    MagicEffectSlot {                                                                            \
        p##Target, p##TargetCnt, p##Cnd, p##CndVal1, p##CndVal2, p, p##Val1, p##Val2, p##Filter, \
            p##Duration, p##Ai                                                                   \
    }

MagicEffectSlot MagicTable::Slot(MagicSlotId slot) const {
    switch (slot) {
        case MagicSlotId::s1:
            return MAGIC_SLOT_VALUE_(s1);
        case MagicSlotId::a1:
            return MAGIC_SLOT_VALUE_(a1);
        case MagicSlotId::a2:
            return MAGIC_SLOT_VALUE_(a2);
        case MagicSlotId::p1:
            return MAGIC_SLOT_VALUE_(p1);
    }
    // Any other slot value yields a value-initialised slot.
    return {};
}

const RowFields<MagicTable>& MagicTable::Fields() {
    // s1TargetRange and p1Timing belong to one prefix only, so they are listed by hand and Slot()
    // leaves them out.
    static const RowFields<MagicTable> fields{
        ROW_FIELD(MagicTable, index),    ROW_FIELD(MagicTable, effectDirection),
        ROW_FIELD(MagicTable, targetAi), ROW_FIELD(MagicTable, quickAction),
        ROW_FIELD(MagicTable, Select),   ROW_FIELD(MagicTable, s1TargetRange),
        MAGIC_SLOT_FIELDS_(s1),          MAGIC_SLOT_FIELDS_(a1),
        MAGIC_SLOT_FIELDS_(a2),          ROW_FIELD(MagicTable, p1Timing),
        MAGIC_SLOT_FIELDS_(p1),
    };
    return fields;
}
