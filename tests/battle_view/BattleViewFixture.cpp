/*
 * Turns board positions into injected mouse input, running one frame after each change so the
 * screen sees press, movement and release as separate steps.
 */
#include "tests/battle_view/BattleViewFixture.h"

#include "battle_view/HandCardView.h"
#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"

namespace battle_view_test {

// The screen takes over the turn logic and is built over the fixture's driver; the reference it
// returns is also kept in the screen member, which the input helpers need.
BattleScreen& BattleViewFixture::BuildScreen(std::unique_ptr<BattleSideFactory> turnLogic) {
    if (!turnLogic) {
        turnLogic = std::make_unique<play_test::PlaySideFactory>(nullptr, nullptr);
    }
    screen = &BattleScreen::Build(*driver, std::move(turnLogic));
    return *screen;
}

void BattleViewFixture::EnterLocalTurnOnScreen() {
    BuildScreen();
    Enter(driver_test::kLocalFirstStage);
    StepSeconds(play_test::kToFirstPlayerTurn);
}

engine::Vector2 BattleViewFixture::ScreenPoint(engine::Vector3 world) const {
    const engine::Vector3 point = screen->GetCamera().WorldToScreenPoint(world);
    return {point.x, point.y};
}

void BattleViewFixture::Press(engine::Vector3 world) {
    engine::Input::InjectMousePosition(ScreenPoint(world));
    engine::Input::InjectMouseButton(0, true);
    StepFrames(1);
}

void BattleViewFixture::MoveTo(engine::Vector3 world) {
    MoveToScreen(ScreenPoint(world));
}

void BattleViewFixture::MoveToScreen(engine::Vector2 screenPoint) {
    engine::Input::InjectMousePosition(screenPoint);
    StepFrames(1);
}

void BattleViewFixture::Release() {
    engine::Input::InjectMouseButton(0, false);
    StepFrames(1);
}

void BattleViewFixture::DragUp(HandCardView& card, float pixels) {
    const engine::Vector3 grip = card.GetTransform().GetPosition();
    // Taken before the press, so the drag is measured from the original grip even if the card
    // moves when touched. Screen y grows upward here, so adding pixels drags up.
    const engine::Vector2 start = ScreenPoint(grip);
    Press(grip);
    MoveToScreen(start);
    MoveToScreen({start.x, start.y + pixels});
}

}  // namespace battle_view_test
