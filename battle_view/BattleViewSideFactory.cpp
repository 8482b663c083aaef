/*
 * Lets the wrapped factory build the side first, then attaches the screen's view only if a player
 * came back and the screen still exists.
 */
#include "battle_view/BattleViewSideFactory.h"

#include "battle/Player.h"
#include "battle_view/BattleScreen.h"

BattleSideFactory::Side BattleViewSideFactory::CreateSide(bool bIsMyteam, bool bComputer) {
    Side side = mTurnLogic->CreateSide(bIsMyteam, bComputer);
    BattleScreen* screen = mScreen.Get();
    if (side.player && screen) {
        side.view = screen->AttachSide(*side.player, bIsMyteam);
    }
    return side;
}

void BattleViewSideFactory::DestroySide(Duelframe::Player& side) {
    mTurnLogic->DestroySide(side);
}
