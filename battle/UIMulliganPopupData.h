#pragma once

#include <cstdint>
#include <vector>

#include "net/CardData.h"

// What the mulligan window opens with: the local deck, whether the local team moves first, and the
// deadline in server seconds.
struct UIMulliganPopupData {
    std::vector<CardData> lMulliganCardData;
    bool firstAttackTeam = false;
    std::int64_t mulliganTime = 0;
};
