#pragma once

#include <memory>

#include "battle/BattleSideFactory.h"
#include "battle_view/BattleScreen.h"
#include "engine/core/Math.h"
#include "tests/battle/play/PlayTestFixture.h"

class HandCardView;

namespace battle_view_test {

// The play fixture with the battle screen installed in the driver before the battle is entered.
class BattleViewFixture : public play_test::PlayFixture {
protected:
    // Builds the screen over that turn logic (none: the local side waits and the computer passes).
    BattleScreen& BuildScreen(std::unique_ptr<BattleSideFactory> turnLogic = nullptr);
    // Enters a stage where the local side moves first, up to its turn, with the screen drawing it.
    void EnterLocalTurnOnScreen();

    // The left button as the player's finger, at the screen point of a board point; each call is one frame.
    void Press(engine::Vector3 world);
    void MoveTo(engine::Vector3 world);
    void MoveToScreen(engine::Vector2 screen);
    void Release();
    // Rests on the hand card, then drags it up by that many pixels, the button still held.
    void DragUp(HandCardView& card, float pixels);
    engine::Vector2 ScreenPoint(engine::Vector3 world) const;

    BattleScreen* screen = nullptr;
};

}  // namespace battle_view_test
