#pragma once

#include <memory>

#include "battle/IPlayerView.h"
#include "battle/ISideTurnHooks.h"
#include "engine/core/Ref.h"

namespace Duelframe {
class Player;
}

// Makes the object of each battle side with its presentation and turn logic, and removes it when the battle
// is left. The battle screen puts the sides on its avatars; the default makes bare scene objects without
// views (silent sides), a local side that waits for its player, and a computer side that passes its turn
// at once.
class BattleSideFactory {
public:
    struct Side {
        engine::Ref<Duelframe::Player> player;
        std::unique_ptr<IPlayerView> view;  // null for a silent side
        std::unique_ptr<ISideTurnHooks> hooks;
    };

    virtual ~BattleSideFactory() = default;

    // bComputer: the computer player moves this side. A null player means the side could not be made.
    virtual Side CreateSide(bool bIsMyteam, bool bComputer);
    virtual void DestroySide(Duelframe::Player& side);
};
