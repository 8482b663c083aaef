#pragma once

#include <cstdint>

// The battle driver's input status: only Play lets the local player touch.
enum class GamePlayStutas : std::int32_t {
    Play = 1,
    Info = 10,
    NoTouch = 11,
};
