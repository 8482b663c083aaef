#pragma once

#include <SDL.h>

#include "engine/core/Math.h"

class BattleScreen;
class BattleStageManager;

namespace engine::testing {

class WindowPointer;

// Plays a battle as a simple player would, by mouse on the board: a legal card dragged onto its first lit
// surface when there is one, else end turn.
class BattleMouse {
public:
    BattleMouse(WindowPointer& pointer, int windowHeight) : mPointer(pointer), mWindowHeight(windowHeight) {}

    // The local side's turn, with the rules waiting for its move.
    static bool LocalMayMove(BattleStageManager& driver);
    // Plays a card, or ends the turn when none is left and end turn is lit; false when it did neither.
    bool Move(BattleStageManager& driver, const BattleScreen& screen);
    // Drags the first legal card up and drops it on its first lit surface; false when none is left.
    bool PlayACard(BattleStageManager& driver, const BattleScreen& screen);
    // A press and release at a board point.
    void ClickBoard(const BattleScreen& screen, engine::Vector3 world);
    // The window point of a board point through the battle camera: SDL counts from the top-left.
    SDL_Point BoardPoint(const BattleScreen& screen, engine::Vector3 world) const;

private:
    WindowPointer& mPointer;
    int mWindowHeight;
};

}  // namespace engine::testing
