#include "tables/systemEffectTimingTable.h"

const RowFields<systemEffectTimingTable>& systemEffectTimingTable::Fields() {
    static const RowFields<systemEffectTimingTable> fields{
        ROW_FIELD(systemEffectTimingTable, index),
        ROW_FIELD(systemEffectTimingTable, delay),
    };
    return fields;
}
