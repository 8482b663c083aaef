#pragma once

#include <cstdint>

#include "tables/TableEnums.h"

// The lobby's feature switches: a feature is open while its switch row holds a value above 0. A press on a
// closed feature tells the player so with a short toast and goes no further.
class UIContentsSwitch {
public:
    static constexpr std::int32_t kClosedToastText = 1200078;
    static constexpr float kClosedToastSeconds = 1;

    static bool IsOpen(ContentsType type);
    // IsOpen, showing the closed-feature toast when it is not.
    static bool CheckOpen(ContentsType type);
};
