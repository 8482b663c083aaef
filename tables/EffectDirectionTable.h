/*
 * Holds one row of card staging data as plain values, with Fields() giving access to the members
 * by field.
 */
#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>

// How the use of a card is staged on the battle screen ("effectDirection.csv").
struct EffectDirectionTable {
    std::int32_t index = 0;
    std::int32_t s0 = 0;
    std::int32_t cardMoveType = 0;
    float cardDeleteTime = 0.0f;
    float s0playTime = 0.0f;
    // The empty braces start the enum at numeric 0, whether or not the enumeration names that
    // value.
    IngameVFXEffectOjbectType s1type{};
    std::int32_t s1 = 0;
    std::int32_t s1startNode = 0;
    std::int32_t s1endNode = 0;
    InGameVFXBulletMoveType s1bulletType{};
    float s1bulletVal = 0.0f;
    std::int32_t s1Sound = 0;
    float hitTiming = 0.0f;
    std::int32_t hitEffect = 0;
    std::int32_t hitSound = 0;
    float a1DelayEdit = 0.0f;
    float a2DelayEdit = 0.0f;

    static const RowFields<EffectDirectionTable>& Fields();
};
