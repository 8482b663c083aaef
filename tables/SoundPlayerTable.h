#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <vector>

// The damage sounds of a side, keyed by its player card index ("soundPlayer.csv").
struct SoundPlayerTable {
    std::int32_t index = 0;
    std::vector<std::int32_t> damagedSound;

    static const RowFields<SoundPlayerTable>& Fields();
};
