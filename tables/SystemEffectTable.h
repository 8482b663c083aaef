#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>
#include <string>

// One effect type ("systemEffect.csv"), keyed by the effect type number.
struct SystemEffectTable {
    std::int32_t index = 0;
    SystemEffectType systemEffect{};
    std::int32_t toolTip = 0;
    std::int32_t SubCard = 0;
    std::int32_t vfxId = 0;
    std::int32_t vfxLoop = 0;
    std::int32_t vfxIconLoop = 0;
    std::string img;
    std::int32_t aiType = 0;
    std::int32_t isGood = 0;
    std::int32_t stackSubTime = 0;
    std::int32_t aiRef = 0;
    float weight = 0.0f;
    float aiBase = 0.0f;

    // A beneficial effect; only the value 1 counts.
    bool IsGood() const { return isGood == 1; }

    static const RowFields<SystemEffectTable>& Fields();
};
