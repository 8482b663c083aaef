#pragma once

#include <cstdint>

// Where the battle camera stands: over the board's centre or leaning toward one side.
enum class InGameCameraTransformPointType : std::int32_t {
    CENTER = 0,
    MY_PLAYER_AREA = 1,
    OTHER_PLAYER_AREA = 2
};
