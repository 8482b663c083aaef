/*
 * Turns the rules' list of legal plays into mouse events, so that a move goes through the hand and
 * the touch surfaces on screen. Move checks the turn, tries PlayACard and only then clicks end
 * turn; both routes turn world positions into window points with BoardPoint and send them through
 * the pointer. One call makes at most one move, so a whole turn takes repeated calls.
 */
#include "tests/support/BattleMouse.h"

#include "battle/BattleStageManager.h"
#include "battle/LegalPlays.h"
#include "battle/Player.h"
#include "battle/UnitBaseManager.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleTouchInput.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/TouchSurfaceView.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "tests/support/WindowPointer.h"

namespace engine::testing {
namespace {

// Far enough up for the hand to let go of the card.
constexpr int kDragPixels = 20;

// Slots are matched by address, so the slot must be the very object a surface refers to; null when
// no surface has it.
TouchSurfaceView* SurfaceOf(const BattleScreen& screen, const BoardSlot* slot) {
    for (const auto& surface : screen.GetTouchInput().GetSurfaces()) {
        if (surface && &surface->GetSlot() == slot) {
            return surface.Get();
        }
    }
    return nullptr;
}

}  // namespace

bool BattleMouse::LocalMayMove(BattleStageManager& driver) {
    const Duelframe::Player* local = driver.GetPlayerByTeam(true);
    return local && local->isActivePlayer && driver.CheckValidGamePlayStatus() &&
           driver.GetUnitBaseManager()->CheckIsCurrentMyPlayerTurn();
}

bool BattleMouse::Move(BattleStageManager& driver, const BattleScreen& screen) {
    if (!LocalMayMove(driver)) {
        return false;
    }
    if (PlayACard(driver, screen)) {
        return true;
    }
    if (!screen.GetHud().IsEndTurnButtonEnabled()) {
        return false;
    }
    ClickBoard(screen, BattleHud::kEndTurnButton);
    return true;
}

bool BattleMouse::PlayACard(BattleStageManager& driver, const BattleScreen& screen) {
    Duelframe::Player& local = *driver.GetPlayerByTeam(true);
    // A play is passed over when its card has no view in the hand or its first touch point has no
    // surface; later touch points are not tried.
    for (const LegalPlay& play : LegalPlays(driver).Of(local)) {
        HandCardView* card = screen.HandView(true)->Find(*play.card);
        TouchSurfaceView* surface =
            play.touchPoints.empty() ? nullptr : SurfaceOf(screen, play.touchPoints.front());
        if (!card || !surface) {
            continue;
        }
        const SDL_Point start = BoardPoint(screen, card->GetTransform().GetPosition());
        mPointer.Button(SDL_MOUSEBUTTONDOWN, start, 1);
        mPointer.Drag(start, 1);
        // Window y grows downwards, so up is minus: a card pressed at y 900 is first pulled to
        // 880, then carried to the drop point.
        mPointer.Drag({start.x, start.y - kDragPixels}, 1);
        const SDL_Point drop = BoardPoint(screen, surface->GetPosition());
        mPointer.Drag(drop, 1);
        mPointer.Button(SDL_MOUSEBUTTONUP, drop, 1);
        return true;
    }
    return false;
}

void BattleMouse::ClickBoard(const BattleScreen& screen, engine::Vector3 world) {
    const SDL_Point at = BoardPoint(screen, world);
    mPointer.Button(SDL_MOUSEBUTTONDOWN, at, 1);
    mPointer.Button(SDL_MOUSEBUTTONUP, at, 1);
}

SDL_Point BattleMouse::BoardPoint(const BattleScreen& screen, engine::Vector3 world) const {
    const engine::Vector3 point = screen.GetCamera().WorldToScreenPoint(world);
    // The flip uses the truncated height: in a 960 high window, a camera y of 200.7 becomes 200
    // and lands on 760.
    return {static_cast<int>(point.x), mWindowHeight - static_cast<int>(point.y)};
}

}  // namespace engine::testing
