#pragma once

#include <cstdint>

// Which kind of board point a played card was released on.
enum class InGameTouchPointAreaType : std::int32_t {
    Unit_Slot = 1,
    Player_Slot = 2,
    Board_Zone = 3,
    AllField = 4,
};
