#pragma once

#include <cstdint>

// A camera-shake setting; no table file is read into it, so it carries its own defaults.
struct CameraShakeTable {
    std::int32_t index = 0;
    std::uint8_t fadeOut = 1;
    std::int32_t vibrato = 65;
    float duration = 0.35f;
    float strength = 14.0f;
    float randomness = 140.0f;
};
