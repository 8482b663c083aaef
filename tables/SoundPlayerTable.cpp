/*
 * Lists the index and the sound list of a `SoundPlayerTable` row, built once.
 */
#include "tables/SoundPlayerTable.h"

const RowFields<SoundPlayerTable>& SoundPlayerTable::Fields() {
    static const RowFields<SoundPlayerTable> fields{
        ROW_FIELD(SoundPlayerTable, index),
        ROW_FIELD(SoundPlayerTable, damagedSound),
    };
    return fields;
}
