/*
 * Lets the base factory build the side, then gives a computer side an AIPlayer as its hooks.
 */
#include "battle_view/ComputerOpponentSideFactory.h"

#include "battle/AIPlayer.h"

BattleSideFactory::Side ComputerOpponentSideFactory::CreateSide(bool bIsMyteam, bool bComputer) {
    Side side = BattleSideFactory::CreateSide(bIsMyteam, bComputer);
    if (bComputer) {
        side.hooks = std::make_unique<AIPlayer>(mDriver);
    }
    return side;
}
