#pragma once

#include <cstdint>
#include <vector>

#include "battle/GameUserInfo.h"

// What the battle driver reads of the game server's login answer: where the shared random table starts,
// who moves first, both players with their decks, the mulligan deadline and the room.
struct GameServerLogin {
    std::int64_t randomIndex = 0;
    std::int64_t firstAttackUserKey = 0;
    // Server seconds.
    std::int32_t mulliganSelectTime = 0;
    std::int32_t roomid = 0;
    std::vector<Duelframe::GameUserInfo> userlist;
};
