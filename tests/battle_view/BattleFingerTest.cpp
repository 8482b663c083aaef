#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle_view/BattleTouchInput.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/TouchSurfaceView.h"
#include "battle_view/UICardInfoTooltip.h"
#include "battle_view/UICardInfoTooltipManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "tests/battle_view/BattleViewFixture.h"

using namespace play_test;

namespace {

// Fingers as the window reports them: one touch per finger per frame, Began, then Moved or Stationary, then
// Ended.
class BattleFingerTest : public battle_view_test::BattleViewFixture {
protected:
    void Touch(int finger, engine::TouchPhase phase, engine::Vector3 world) {
        engine::Touch touch;
        touch.fingerId = finger;
        touch.phase = phase;
        touch.position = ScreenPoint(world);
        engine::Input::InjectTouch(touch);
    }
    // One frame of the first finger, and of a second one resting elsewhere when given.
    void Frame(engine::TouchPhase phase, engine::Vector3 world, const engine::Vector3* second = nullptr,
               engine::TouchPhase secondPhase = engine::TouchPhase::Stationary) {
        Touch(0, phase, world);
        if (second) {
            Touch(1, secondPhase, *second);
        }
        StepFrames(1);
    }
    // Down on the point, held there for that many frames, then dragged to the target and lifted.
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        Frame(engine::TouchPhase::Began, from);
        Frame(engine::TouchPhase::Stationary, from);
        // Up the screen by 30 pixels lifts the card, then on to the target.
        const engine::Vector2 start = ScreenPoint(from);
        engine::Touch lift;
        lift.fingerId = 0;
        lift.phase = engine::TouchPhase::Moved;
        lift.position = {start.x, start.y + 30};
        engine::Input::InjectTouch(lift);
        StepFrames(1);
        Frame(engine::TouchPhase::Moved, to);
        Frame(engine::TouchPhase::Ended, to);
    }
    TouchSurfaceView& SurfaceOf(const BoardSlot& slot) const {
        for (const auto& surface : screen->GetTouchInput().GetSurfaces()) {
            if (surface && &surface->GetSlot() == &slot) {
                return *surface;
            }
        }
        throw std::runtime_error("no surface");
    }
    bool ChipTooltipShown() const {
        const UICardInfoTooltip* chip = screen->GetTouchInput().GetScene().tooltips->chipInfo.Get();
        return chip && chip->GetGameObject().IsActiveInHierarchy();
    }
};

// A finger plays a unit onto a slot and aims a bolt at an enemy as the mouse does.
TEST_F(BattleFingerTest, AFingerPlaysAndAims) {
    EnterLocalTurnOnScreen();
    const RuntimeCardPtr scout = AddToHand(Local(), kScout);
    StepSeconds(1);
    Drag(screen->HandView(true)->Find(*scout)->GetTransform().GetPosition(),
         SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, true, 3)).GetPosition());
    EXPECT_EQ(driver->GetSendGamePlayActionData().mTouchPointUnitSlot, 3);
    StepSeconds(2);
    ASSERT_EQ(Local().playerBoardCards.size(), 1u);

    BoardUnit& enemy = PlaceUnit(Computer(), kShieldBearer, 2);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    Local().ManaStat->SetBaseValue(5);
    StepSeconds(1);
    Drag(screen->HandView(true)->Find(*bolt)->GetTransform().GetPosition(),
         SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, false, 2)).GetPosition());
    EXPECT_EQ(driver->GetSendGamePlayActionData().mCardInstantID, bolt->instanceId);
    StepSeconds(3);
    EXPECT_LT(enemy.GetStatManager()->GetHp(), 4);
}

// Resting a finger on a board unit, own or enemy, shows its tooltip; lifting it closes it. A second finger
// neither moves nor lifts anything.
TEST_F(BattleFingerTest, RestingOnAUnitShowsItsTooltip) {
    EnterLocalTurnOnScreen();
    const BoardUnit& own = PlaceUnit(Local(), kScout, 1);
    const BoardUnit& enemy = PlaceUnit(Computer(), kShieldBearer, 4);
    StepFrames(2);
    for (const BoardUnit* unit : {&own, &enemy}) {
        const engine::Vector3 at = unit->GetTransform().GetPosition();
        Frame(engine::TouchPhase::Began, at);
        Frame(engine::TouchPhase::Stationary, at);
        EXPECT_TRUE(ChipTooltipShown());
        Frame(engine::TouchPhase::Ended, at);
        StepFrames(1);
        EXPECT_FALSE(ChipTooltipShown());
    }

    const RuntimeCardPtr scout = AddToHand(Local(), kScout);
    StepSeconds(1);
    const engine::Vector3 card = screen->HandView(true)->Find(*scout)->GetTransform().GetPosition();
    const engine::Vector3 away = own.GetTransform().GetPosition();
    Frame(engine::TouchPhase::Began, away);
    Frame(engine::TouchPhase::Stationary, away, &card, engine::TouchPhase::Began);
    Frame(engine::TouchPhase::Stationary, away, &card, engine::TouchPhase::Moved);
    Frame(engine::TouchPhase::Stationary, away, &card, engine::TouchPhase::Ended);
    EXPECT_EQ(Local().selectedCard, nullptr) << "the second finger selects nothing";
    EXPECT_TRUE(ChipTooltipShown()) << "the first finger still rests on its unit";
    Frame(engine::TouchPhase::Ended, away);
}

}  // namespace
