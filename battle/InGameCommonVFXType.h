#pragma once

#include <cstdint>

// Ids of the common battle visual effects that the effect handlers show through the effect service.
enum class InGameCommonVFXType : std::int32_t {
    AURA_BLUE = 100201,
    AURA_GREEN = 100202,
    AURA_RED = 100203,
    SHIELD = 100404,
    COPY_UNIT_CHIP = 100502,
    REMOVE_UNIT_CHIP = 100503,
    COPY_CARD = 100601,
    REMOVE_CARD = 100602,
    CREATE_CARD = 100701,
    USE_HAND_CARD = 100702,
    MOVE_TO_CREATE_CARD = 100703,
    CREATE_DECK_CARD = 100801,
    USE_DECK_CARD = 100802,
    REMOVE_DECK_CARD = 100803,
};
