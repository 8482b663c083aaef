/*
 * Holds one visual effect row as plain values.
 */
#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>

// A visual effect ("effect.csv").
struct EffectTable {
    std::int32_t index = 0;
    std::string fxResource;
    float lifeTime = 0.0f;
    std::int32_t sound = 0;
    // The three 16-bit members hold values from -32768 to 32767.
    std::int16_t fe = 0;
    std::int16_t be = 0;
    std::int16_t bundle = 0;
    std::int32_t poolCount = 0;

    static const RowFields<EffectTable>& Fields();
};
