#pragma once

#include <cstdint>

#include "engine/core/Math.h"

// Where the board unit tooltip stands beside its unit, in UI root units: the anchor's viewport point is
// mapped onto the root, and the tooltip is scaled back toward its design size on screens the root scales
// by more than a tenth.
struct ChipTooltipPlacement {
    engine::Vector3 scale;
    engine::Vector3 localPosition;

    // a: the root's pixel size adjustment; screenWidth in pixels; activeHeight: the root's height in units.
    static ChipTooltipPlacement For(engine::Vector3 viewport, float a, float screenWidth, float activeHeight,
                                    float currentZ);
    // Entries open to the right beside the first three slots, to the left from the fourth on.
    static bool EntriesOpenLeftward(std::int32_t slot) { return slot >= 4; }
};
