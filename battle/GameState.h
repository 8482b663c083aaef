#pragma once

#include <memory>
#include <vector>

namespace Duelframe {

class PlayerInfo;

// An empty holder that the battle driver creates on scene entry; nothing fills or reads it.
struct GameState {
    std::vector<std::shared_ptr<PlayerInfo>> players;
    std::shared_ptr<PlayerInfo> currentPlayer;
    std::shared_ptr<PlayerInfo> currentOpponent;
};

}  // namespace Duelframe
