/*
 * Checks the battle camera and what depends on it: the angle of view for a window shape, the
 * clearance between avatars and hands, the moves between sides, the shakes, the effect anchors and
 * the light. The screen tests build a screen or enter a battle through the fixture, change one
 * input such as the window size or the acting side, step frames so that the change can play out,
 * and then read the camera, panel or shaker. The preset test needs no screen and advances its
 * shakes by hand. The window size is state shared between tests, so it is put back after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "battle/BattleTables.h"
#include "battle/CardZoneType.h"
#include "battle/Player.h"
#include "battle/RuntimeZone.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/CameraShakePresets.h"
#include "battle_view/FxCameraAction.h"
#include "battle_view/GameCameraManager.h"
#include "battle_view/GamePositionManager.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "engine/core/Camera.h"
#include "engine/core/CameraShaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Light.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "services/CameraShakePlayer.h"
#include "tables/TableEnums.h"
#include "tests/battle_view/BattleViewFixture.h"

using namespace play_test;

namespace {

// The screen's axis-aligned bounds of a rectangle centred on a transform, tilt included.
struct ScreenRect {
    // The bounds start inside out, with the lowest sides at the largest float and the highest at
    // the smallest, so the first point taken in sets all four. A rectangle that has taken in no
    // point overlaps nothing.
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();

    // Two rectangles overlap when their spans cross on both axes. The comparisons are strict, so
    // one ending at x 100 and another starting at x 100 touch without overlapping.
    bool Overlaps(const ScreenRect& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Projects the four corners, half the size either way from the transform's own origin, and grows
// the bounds around them. The size is in the transform's local units, since TransformPoint applies
// its scale and rotation. For a tilted card the bounds are larger than the card itself, so a clear
// result here is stricter than comparing the true outlines.
ScreenRect ScreenRectOf(const engine::Camera& camera, const engine::Transform& transform,
                        engine::Vector2 size) {
    ScreenRect rect;
    for (const float x : {-size.x / 2, size.x / 2}) {
        for (const float y : {-size.y / 2, size.y / 2}) {
            const engine::Vector3 point = camera.WorldToScreenPoint(transform.TransformPoint({x, y, 0}));
            rect.left = std::min(rect.left, point.x);
            rect.right = std::max(rect.right, point.x);
            rect.bottom = std::min(rect.bottom, point.y);
            rect.top = std::max(rect.top, point.y);
        }
    }
    return rect;
}

class BattleScreenCameraTest : public battle_view_test::BattleViewFixture {
protected:
    // The size is set on the Screen class itself and would outlive this test, leaving the next one
    // with, say, a 540x960 window. It is restored before the base fixture takes its own things
    // down.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        BattleViewFixture::TearDown();
    }

    // The turn moves are read from the move panel, while the shake test reads the camera's local
    // position, so the two motions are checked apart.
    engine::Vector3 PanelPosition() const { return screen->GetCameraManager().GetMovePanel().GetPosition(); }
    engine::Vector3 CameraPoint(InGameCameraTransformPointType type) const {
        return screen->GetPositions().GetCameraTransformPoint(type)->GetPosition();
    }
};

// The window's shape sets only the angle of view: wide windows keep 38 degrees, narrower ones open up to 47.
TEST_F(BattleScreenCameraTest, TheFieldOfViewFollowsTheWindowShape) {
    BuildScreen();
    struct Shape {
        int width;
        int height;
        float degrees;
    };
    // The expected angle does not simply grow as the window narrows: a ratio of 1.6 expects 38
    // degrees, 1.5 expects 36.74, 1.33 expects 43.74 and the portrait window 47. The 1600x1000,
    // 1080x720 and 1024x768 cases therefore each pin a different part of the rule, and 2400x1080
    // pins that extra width changes nothing.
    for (const Shape shape : {Shape{1920, 1080, 38}, Shape{2400, 1080, 38}, Shape{1600, 1000, 38},
                              Shape{1024, 768, 43.74f}, Shape{1080, 720, 36.74f}, Shape{540, 960, 47}}) {
        engine::Screen::SetSize(shape.width, shape.height);
        // The angle is read a frame after the resize, which gives the camera its chance to refit
        // to the new shape.
        StepFrames(1);
        const engine::Camera& camera = screen->GetCamera();
        EXPECT_FALSE(camera.IsOrthographic());
        EXPECT_NEAR(camera.GetFieldOfView(), shape.degrees, 0.01f) << shape.width << "x" << shape.height;
    }
}

// Every shape of window shows the whole board with the HUD on it; the portrait window fills its width.
TEST_F(BattleScreenCameraTest, EveryWindowShowsTheWholeBoard) {
    BuildScreen();
    struct Shape {
        int width;
        int height;
    };
    for (const Shape shape : {Shape{1920, 1080}, Shape{1024, 768}, Shape{1080, 720}, Shape{1080, 1920}}) {
        engine::Screen::SetSize(shape.width, shape.height);
        StepFrames(1);
        const engine::Camera& camera = screen->GetCamera();
        // The board spans 1920 by 1080 units around the origin, so two opposite corners give its
        // extremes on both axes. A viewport coordinate from 0 to 1 is inside the window.
        for (const engine::Vector3 corner : {engine::Vector3{-960, -540, 0}, engine::Vector3{960, 540, 0}}) {
            const engine::Vector3 viewport = camera.WorldToViewportPoint(corner);
            // The slack is for windows that the board fills exactly from side to side, where
            // rounding may put a corner just outside. At a width of 1080 it is about two pixels.
            EXPECT_GE(viewport.x, -2e-3f) << shape.width << "x" << shape.height;
            EXPECT_LE(viewport.x, 1 + 2e-3f) << shape.width << "x" << shape.height;
            EXPECT_GE(viewport.y, 0) << shape.width << "x" << shape.height;
            EXPECT_LE(viewport.y, 1) << shape.width << "x" << shape.height;
        }
    }
    // The window still has the loop's last shape, 1080x1920, so this relies on the portrait shape
    // staying last in the list. The board's left edge has to land on the window's left edge, which
    // rules out a camera that merely stands too far back.
    EXPECT_NEAR(screen->GetCamera().WorldToViewportPoint({-960, 0, 0}).x, 0, 2e-3f);
}

// Each side's avatar box, which carries its hit points, stays clear of its own hand at every hand size, in
// the portrait window as in landscape ones.
TEST_F(BattleScreenCameraTest, NoHandCoversItsSidesHitPoints) {
    EnterLocalTurnOnScreen();
    // Entering the turn may leave cards in the hands. Both are emptied so that the number of cards
    // equals the loop's count from here on.
    for (const bool team : {true, false}) {
        Duelframe::RuntimeZone& hand = *driver->GetPlayerByTeam(team)->GetZone(CardZoneType::Hand);
        while (!hand.GetCards().empty()) {
            hand.RemoveCard(hand.GetCards().back(), true);
        }
    }
    struct Shape {
        int width;
        int height;
    };
    const Shape shapes[] = {{540, 960}, {1280, 720}, {1024, 768}};
    const std::int32_t maxHand = BattleTables::GetSystemConf().maxCardOnHand;
    // With a limit of zero the loop would check only empty hands and pass without comparing a
    // single card.
    ASSERT_GT(maxHand, 0);
    for (std::int32_t count = 0; count <= maxHand; ++count) {
        // Hands grow by one card a pass and are never cleared in between: pass 0 checks empty
        // hands, pass 3 adds the third card to the two already there.
        if (count > 0) {
            AddToHand(Local(), kScout);
            AddToHand(Computer(), kScout);
        }
        // Cards slide to new places when one is added. Waiting a little longer than the
        // rearranging takes measures them at rest and not on their way.
        StepSeconds(HandZoneView::kRearrangeSeconds + 0.1);
        for (const Shape shape : shapes) {
            engine::Screen::SetSize(shape.width, shape.height);
            StepFrames(1);
            const engine::Camera& camera = screen->GetCamera();
            for (const bool team : {true, false}) {
                const engine::Transform* avatar = screen->SideView(team)->GetTransform().Find("Avatar");
                ASSERT_NE(avatar, nullptr);
                const engine::SpriteRenderer* box =
                    avatar->GetGameObject().GetComponent<engine::SpriteRenderer>();
                ASSERT_NE(box, nullptr);
                const ScreenRect badge = ScreenRectOf(camera, *avatar, box->GetSize());
                const std::vector<HandCardView*> cards = screen->HandView(team)->Cards();
                // Ties the views to the zone: if a card had no view, the loop below would skip it
                // silently and the overlap check would prove less than it seems to.
                ASSERT_EQ(cards.size(), static_cast<std::size_t>(count));
                for (const HandCardView* card : cards) {
                    EXPECT_FALSE(badge.Overlaps(ScreenRectOf(camera, card->GetTransform(),
                                                             {HandCardView::kWidth, HandCardView::kHeight})))
                        << (team ? "local" : "enemy") << " hand of " << count << " in " << shape.width << "x"
                        << shape.height;
                }
            }
        }
    }
}

// The camera leans toward the side whose turn it is and goes back to the centre for a unit, in 0.8 s.
TEST_F(BattleScreenCameraTest, TheCameraMovesToTheActorsPoint) {
    EnterLocalTurnOnScreen();
    StepSeconds(1);
    GameCameraManager& cameras = screen->GetCameraManager();
    using Point = InGameCameraTransformPointType;
    EXPECT_EQ(PanelPosition(), CameraPoint(Point::MY_PLAYER_AREA)) << "the local side has the turn";

    cameras.MoveIngameCamera(&Computer());
    // Half of the move's 0.8 seconds. Only a place strictly between the two points is expected, so
    // the test does not depend on the easing curve.
    StepSeconds(0.4);
    const engine::Vector3 halfway = PanelPosition();
    EXPECT_GT(halfway.y, CameraPoint(Point::MY_PLAYER_AREA).y);
    EXPECT_LT(halfway.y, CameraPoint(Point::OTHER_PLAYER_AREA).y);
    // Brings the total to 0.85 seconds, just past the end, where the panel must stand exactly on
    // the point; hence the comparison without tolerance.
    StepSeconds(0.45);
    EXPECT_EQ(PanelPosition(), CameraPoint(Point::OTHER_PLAYER_AREA));

    // The unit belongs to the local side, yet the camera is expected at the centre and not at the
    // local player's point: a unit as actor overrides its side.
    BoardUnit& unit = PlaceUnit(Local(), kScout, 2);
    cameras.MoveIngameCamera(&unit);
    StepSeconds(0.85);
    EXPECT_EQ(PanelPosition(), CameraPoint(Point::CENTER));
}

// One row of the preset table. The fades are in the same time unit that Advance takes, and the two
// vectors are the shake's influence per axis on position and rotation.
struct PresetCase {
    InGameCameraShakeType type;
    float magnitude;
    float roughness;
    float fadeIn;
    float fadeOut;
    engine::Vector3 position;
    engine::Vector3 rotation;
};

TEST(CameraShakePresetsTest, EachPresetMakesItsShake) {
    using T = InGameCameraShakeType;
    const engine::Vector3 quarter{0.25f, 0.25f, 0.25f};
    const engine::Vector3 fifth{0.2f, 0.2f, 0.2f};
    const PresetCase cases[] = {
        {T::PlayerAttack, 3, 5, 0.1f, 0.8f, {0.45f, 0.45f, 0}, {0, 0, 0}},
        {T::Dead_Player, 3, 6, 0, 4, quarter, {1, 1, 1}},
        {T::Dead_Unit, 2, 5, 0, 1.5f, {0, 0, 0.2f}, {0.25f, 0.25f, 0}},
        {T::EndGame, 4, 5, 0, 2, {0.25f, 0.25f, 0.1f}, {1, 1, 0}},
        {T::AcidSprayBomb, 3, 10, 0, 6, quarter, quarter},
        {T::BladeArmor, 10, 10, 0, 1, quarter, {0, 0, 0}},
        {T::CardAttack, 4.3f, 7.7f, 0, 0.43f, quarter, {0, 0, 0}},
        {T::GrabityCannon, 7, 7, 0, 2.57f, quarter, {0, 0, 0}},
        {T::ChargedParticleCannon, 5, 10, 0, 3, quarter, fifth},
        {T::MeteoStrike, 7, 8, 0, 3, quarter, fifth},
        {T::Finale, 10, 12, 0, 2.86f, quarter, fifth},
        {T::Barrage, 7, 8, 0, 3.75f, quarter, fifth},
        {T::CorruptedCube, 3, 10, 0, 2.75f, quarter, quarter},
    };
    for (const PresetCase& c : cases) {
        const int value = static_cast<int>(c.type);
        auto shake = CameraShakePresets::Make(c.type);
        ASSERT_TRUE(shake) << value;
        EXPECT_FLOAT_EQ(shake->GetMagnitude(), c.magnitude) << value;
        EXPECT_FLOAT_EQ(shake->GetRoughness(), c.roughness) << value;
        EXPECT_EQ(shake->GetPositionInfluence(), c.position) << value;
        EXPECT_EQ(shake->GetRotationInfluence(), c.rotation) << value;
        // Without a fade-in a shake starts at full strength; either way it is over after both fades.
        EXPECT_FLOAT_EQ(shake->GetStrength(), c.fadeIn > 0 ? 0.0f : 1.0f) << value;
        // Brackets the end of the shake from both sides. CardAttack has no fade-in and a fade-out
        // of 0.43, so it must still run at 0.42 and be over at 0.44; PlayerAttack, with 0.1 and
        // 0.8, is checked at 0.89 and 0.91.
        shake->Advance(c.fadeIn + c.fadeOut - 0.01f);
        EXPECT_FALSE(shake->IsFinished()) << value;
        shake->Advance(0.02f);
        EXPECT_TRUE(shake->IsFinished()) << value;
    }
    // Values just outside the presets give an empty result and no default shake, so a caller has
    // to test what it gets.
    EXPECT_FALSE(CameraShakePresets::Make(static_cast<T>(0)));
    EXPECT_FALSE(CameraShakePresets::Make(static_cast<T>(14)));
}

// The battle camera is the shake player while the screen lives; the fight's blows shake it and it comes back
// to its exact rest.
TEST_F(BattleScreenCameraTest, TheFightShakesTheBattleCamera) {
    EnterLocalTurnOnScreen();
    GameCameraManager& cameras = screen->GetCameraManager();
    EXPECT_EQ(CameraShakePlayer::GetCurrent(), &cameras);
    engine::CameraShaker& shaker = cameras.GetShaker();
    // Taken before the first shake, as the place the camera must return to.
    const engine::Vector3 rest = screen->GetCamera().GetTransform().GetLocalPosition();

    // The same two values without a preset, this time through the manager: they must be ignored
    // and start nothing.
    cameras.PlayCameraShake(0);
    cameras.PlayCameraShake(14);
    EXPECT_FALSE(shaker.IsShaking());

    BoardUnit& attacker = PlaceUnit(Local(), kScout, 2);
    Local().FightPlayer(false, attacker.runtimeCard, &Computer());
    EXPECT_EQ(shaker.GetShakeCount(), 1);
    StepSeconds(0.3);
    EXPECT_NE(screen->GetCamera().GetTransform().GetLocalPosition(), rest);
    StepSeconds(1);
    EXPECT_FALSE(shaker.IsShaking());
    // Compared exactly, because a remainder left by one shake would add up over a battle and let
    // the camera drift.
    EXPECT_EQ(screen->GetCamera().GetTransform().GetLocalPosition(), rest);

    // Comes last, since the manager and shaker references taken above belong to the screen. The
    // frame after it lets the destruction take effect before the current player is read.
    engine::Destroy(&screen->GetGameObject());
    StepFrames(1);
    EXPECT_EQ(CameraShakePlayer::GetCurrent(), nullptr);
}

// An enemy card's own anchors are the enemy's; the centre and the object points are never turned, and an
// anchor outside the list is absent.
TEST_F(BattleScreenCameraTest, EffectAnchorsMirrorForTheEnemy) {
    BuildScreen();
    const GamePositionManager& positions = screen->GetPositions();
    using T = InGameVFXTransformPointType;
    // Looks up an anchor with only the card's side filled in, so the result can depend on nothing
    // but that side and the type.
    const auto at = [&positions](bool localCard, T type) {
        GamePositionManager::PointObjects objects;
        objects.cardOfLocalTeam = localCard;
        return positions.GetVFXTransformPoint(objects, static_cast<std::int32_t>(type));
    };
    struct Case {
        T type;
        bool localCard;
        T anchor;
    };
    const Case cases[] = {
        {T::MY_PLAYER_LAUNCH_AREA, false, T::OTHER_PLAYER_LAUNCH_AREA},
        {T::OTHER_PLAYER_HAND_AREA, false, T::MY_PLAYER_HAND_AREA},
        {T::MY_PLAYER_LAUNCH_AREA, true, T::MY_PLAYER_LAUNCH_AREA},
        {T::BOARD_CENTER, false, T::BOARD_CENTER},
    };
    for (const Case& c : cases) {
        // Compares transforms by identity. A local card's anchors are not turned, so looking up
        // the expected anchor as local gives the plain one to compare with.
        EXPECT_EQ(at(c.localCard, c.type), at(true, c.anchor)) << static_cast<int>(c.type);
    }
    // The two sides' launch anchors are mirrored through the origin: one at (x, y, z) has its
    // counterpart at (-x, -y, -z).
    EXPECT_EQ(at(false, T::MY_PLAYER_LAUNCH_AREA)->GetPosition(),
              at(true, T::MY_PLAYER_LAUNCH_AREA)->GetPosition() * -1.0f);

    // Any transform will do as the card here, because only the returned pointer is compared.
    engine::Transform& card = screen->GetTransform();
    GamePositionManager::PointObjects objects;
    objects.cardOfLocalTeam = false;
    objects.card = &card;
    EXPECT_EQ(positions.GetVFXTransformPoint(objects, static_cast<std::int32_t>(T::CARD_POINT)), &card);
    // No target was put into the objects, so asking for it gives null and does not fall back to an
    // anchor.
    EXPECT_EQ(positions.GetVFXTransformPoint(objects, static_cast<std::int32_t>(T::TARGET)), nullptr);
    EXPECT_EQ(at(true, T::NONE), nullptr);
    EXPECT_EQ(positions.GetVFXTransformPoint({}, 14), nullptr);

    // Leaving the scene drops the anchors, so this has to follow the other lookups.
    screen->GetPositions().OnExitScene();
    EXPECT_EQ(at(true, T::BOARD_CENTER), nullptr);
}

// Every battle entry runs the driver's exit first: a screen used for a second battle keeps its anchors.
TEST_F(BattleScreenCameraTest, ASecondBattleOnTheSameScreenKeepsItsAnchors) {
    EnterLocalTurnOnScreen();
    const GamePositionManager& positions = screen->GetPositions();
    const std::size_t anchors = positions.GetAnchorCount();
    ASSERT_GT(anchors, 0u);
    Enter(driver_test::kLocalFirstStage);
    StepSeconds(play_test::kToFirstPlayerTurn);
    // An equal count shows both that the exit run by the second entry did not leave the list empty
    // and that entering again did not add the anchors twice.
    EXPECT_EQ(positions.GetAnchorCount(), anchors);
    EXPECT_NE(positions.GetVFXTransformPoint(
                  {}, static_cast<std::int32_t>(InGameVFXTransformPointType::BOARD_CENTER)),
              nullptr);
}

// The light is told to dim while the local player may not move; the screen keeps it at full intensity.
TEST_F(BattleScreenCameraTest, TheBattleLightStaysAtFullIntensity) {
    EnterLocalTurnOnScreen();
    const engine::Light& light = screen->GetHud().GetMainLight();
    driver->SendTurnEnd(&Local());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(light.GetIntensity(), 1.0f);
    // Asks the HUD directly as well, so the result does not rest only on what ending the turn
    // happens to call.
    screen->GetHud().SetMainLightIntensity(true);
    EXPECT_FLOAT_EQ(light.GetIntensity(), 1.0f);
}

// An effect's timed shake plays once per showing, however long the effect stays, and again when it is shown
// anew.
TEST_F(BattleScreenCameraTest, AnEffectsTimedShakePlaysOncePerShowing) {
    BuildScreen();
    engine::CameraShaker& shaker = screen->GetCameraManager().GetShaker();
    engine::GameObject& effect = engine::GameObject::Create("Effect");
    FxCameraAction& action = effect.AddComponent<FxCameraAction>();
    action.m_lActionList.push_back({0.5f, InGameCameraShakeType::CardAttack, false});
    // Hidden once its action is listed, so that the loop's first activation is a real showing with
    // the list already complete.
    effect.SetActive(false);
    for (int showing = 0; showing < 2; ++showing) {
        effect.SetActive(true);
        // The action is set for 0.5 seconds: nothing may shake at 0.4, and exactly one shake runs
        // at 0.6.
        StepSeconds(0.4);
        EXPECT_FALSE(shaker.IsShaking()) << showing;
        StepSeconds(0.2);
        EXPECT_EQ(shaker.GetShakeCount(), 1) << showing;
        // CardAttack lasts 0.43 seconds, so the single shake is long over at 3.6. Had the action
        // repeated every 0.5 seconds, one begun at 3.5 would still be running.
        StepSeconds(3);
        EXPECT_FALSE(shaker.IsShaking()) << "once only while shown " << showing;
        effect.SetActive(false);
    }
}

}  // namespace
