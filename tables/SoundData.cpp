/*
 * Gives both sound row types the same six columns from one shared template.
 */
#include "tables/SoundData.h"

namespace {
// Instantiated per row type because an entry writes into that exact type, though the members are
// inherited from `SoundRow`.
template <class Row>
RowFields<Row> SoundFields() {
    return {ROW_FIELD(Row, soundType), ROW_FIELD(Row, bundleLoad), ROW_FIELD(Row, playCount),
            ROW_FIELD(Row, index),     ROW_FIELD(Row, volume),     ROW_FIELD(Row, name)};
}
}  // namespace

const RowFields<SoundData>& SoundData::Fields() {
    static const RowFields<SoundData> fields = SoundFields<SoundData>();
    return fields;
}

const RowFields<ResourceSoundData>& ResourceSoundData::Fields() {
    static const RowFields<ResourceSoundData> fields = SoundFields<ResourceSoundData>();
    return fields;
}
