#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>

// The four effect slots of one magic row, read the same way for every slot.
struct MagicEffectSlot {
    std::int32_t target = 0;
    std::int32_t targetCnt = 0;
    std::int32_t cnd = 0;
    std::int32_t cndVal1 = 0;
    std::int32_t cndVal2 = 0;
    SystemEffectType effect{};
    std::int32_t val1 = 0;
    std::int32_t val2 = 0;
    std::int32_t filter = 0;
    std::int32_t duration = 0;
    std::int32_t ai = 0;
};

enum class MagicSlotId { s1, a1, a2, p1 };

#define MAGIC_SLOT_MEMBERS_(p)     \
    std::int32_t p##Target = 0;    \
    std::int32_t p##TargetCnt = 0; \
    std::int32_t p##Cnd = 0;       \
    std::int32_t p##CndVal1 = 0;   \
    std::int32_t p##CndVal2 = 0;   \
    SystemEffectType p{};          \
    std::int32_t p##Val1 = 0;      \
    std::int32_t p##Val2 = 0;      \
    std::int32_t p##Filter = 0;    \
    std::int32_t p##Duration = 0;  \
    std::int32_t p##Ai = 0;

// The effect slots of a card ("magic.csv"): s1 on the chosen target, a1 and a2 on use, p1 the unit's
// passive effect. A slot whose effect type is none is empty.
struct MagicTable {
    std::int32_t index = 0;
    std::int32_t effectDirection = 0;
    std::int32_t targetAi = 0;
    std::int32_t quickAction = 0;
    std::int32_t Select = 0;
    std::int32_t s1TargetRange = 0;
    MAGIC_SLOT_MEMBERS_(s1)
    MAGIC_SLOT_MEMBERS_(a1)
    MAGIC_SLOT_MEMBERS_(a2)
    std::int32_t p1Timing = 0;
    MAGIC_SLOT_MEMBERS_(p1)

    MagicEffectSlot Slot(MagicSlotId slot) const;

    static const RowFields<MagicTable>& Fields();
};

#undef MAGIC_SLOT_MEMBERS_
