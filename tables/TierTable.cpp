#include "tables/TierTable.h"

const RowFields<TierTable>& TierTable::Fields() {
    static const RowFields<TierTable> fields{
        ROW_FIELD(TierTable, index),          ROW_FIELD(TierTable, nextTier),
        ROW_FIELD(TierTable, name),           ROW_FIELD(TierTable, icon),
        ROW_FIELD(TierTable, cardId),         ROW_FIELD(TierTable, wpMin),
        ROW_FIELD(TierTable, wpMax),          ROW_FIELD(TierTable, dailyRewardRate),
        ROW_FIELD(TierTable, dailyRewardSum), ROW_FIELD(TierTable, dailyRewardGraph),
        ROW_FIELD(TierTable, colorText1),     ROW_FIELD(TierTable, colorText2),
        ROW_FIELD(TierTable, colorHead),      ROW_FIELD(TierTable, colorBody),
        ROW_FIELD(TierTable, colorBar),
    };
    return fields;
}
