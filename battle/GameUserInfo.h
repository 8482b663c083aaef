#pragma once

#include <cstdint>
#include <vector>

#include "net/CardData.h"

namespace Duelframe {

// One side's battle record: whose it is, its arena standing and its deck, top card first.
struct GameUserInfo {
    std::int64_t usn = 0;
    std::int32_t arenaPoint = 0;
    std::int32_t totalplaycount = 0;
    std::vector<CardData> cardlist;
};

}  // namespace Duelframe
