#pragma once

#include <cstdint>

// How a battle ended for the player.
enum class GameResultType : int32_t {
    DRAW = 0,
    LOSE = 1,
    WIN = 2,
    Disconnet_LOSE = 3,
    Disconnet_WIN = 4,
    ESCAPE_LOSE = 5,
    ESCAPE_WIN = 6,
};
