#include "ui/UIDragScrollViewCustom.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::ui::ScrollView;

// A 400 x 400 view over a 2000 x 2000 map under a scale root, the forwarder on a widget of the map.
class UIDragScrollViewCustomTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject& viewObject = engine::GameObject::Create("view");
        panel = &viewObject.AddComponent<engine::ui::Panel>();
        panel->SetClipRegion({0, 0}, {400, 400});
        view = &viewObject.AddComponent<ScrollView>();
        view->SetMovement(ScrollView::Movement::Vertical);
        engine::GameObject& root = engine::GameObject::Create("scale root", &viewObject);
        scaleRoot = &root.GetTransform();
        engine::GameObject& map = engine::GameObject::Create("map", &root);
        map.AddComponent<engine::ui::Widget>().SetSize({2000, 2000});
        drag = &map.AddComponent<UIDragScrollViewCustom>();
        drag->SetScrollView(view);
        drag->mScaleRoot = engine::Ref<engine::Transform>(scaleRoot);
        center = &map.AddComponent<engine::ui::CenterOnChild>();
        center->SetEnabled(false);
        drag->mCenterChild = engine::Ref<engine::ui::CenterOnChild>(center);
        StepFrames(1);
    }

    float Scale() const { return scaleRoot->GetLocalScale().x; }
    // The map point (in the scale root's space) under the panel's centre.
    engine::Vector3 MapPointAtCentre() const {
        const auto corners = panel->GetWorldCorners();
        return scaleRoot->InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    }
    void Wheel(float notches) {
        engine::Input::InjectMouseScroll({0, notches});
        StepFrames(1);
        drag->OnScroll(notches);
    }
    void Fingers(engine::Vector2 a, engine::Vector2 b, engine::Vector2 moveA, engine::Vector2 moveB) {
        engine::Input::InjectTouch({0, engine::TouchPhase::Moved, a, moveA});
        engine::Input::InjectTouch({1, engine::TouchPhase::Moved, b, moveB});
        StepFrames(1);
        drag->OnDrag(moveA);
    }

    engine::ui::Panel* panel = nullptr;
    ScrollView* view = nullptr;
    engine::Transform* scaleRoot = nullptr;
    UIDragScrollViewCustom* drag = nullptr;
    engine::ui::CenterOnChild* center = nullptr;
};

// Each notch zooms by the multiplier up to the limit; at the limit a notch still counts as a zoom, so the
// view does not scroll.
TEST_F(UIDragScrollViewCustomTest, TheWheelZoomsWithinTheLimitsInsteadOfScrolling) {
    struct WheelCase {
        float notches;
        float scale;
    };
    const WheelCase cases[] = {{1, 1.5f}, {1, 1.5f}, {-1, 1}, {-1, 0.5f}, {-1, 0.3f}, {-1, 0.3f}};
    for (const WheelCase& c : cases) {
        Wheel(c.notches);
        EXPECT_FLOAT_EQ(Scale(), c.scale) << c.notches;
        EXPECT_EQ(view->GetCurrentMomentum().y, 0) << "no scrolling";
    }
}

// A pinch widening by 60 pixels zooms by 60 x the multiplier, and the map point under the panel's centre
// stays there.
TEST_F(UIDragScrollViewCustomTest, APinchZoomsByItsWideningAndKeepsTheCentredPoint) {
    struct PinchCase {
        float multiplier;
        float scale;
    };
    for (const PinchCase& c : {PinchCase{0.005f, 1.3f}, PinchCase{0.5f, 1.5f}}) {
        scaleRoot->SetLocalScale({1, 1, 1});
        view->MoveRelative({0, 300, 0});
        const engine::Vector3 before = MapPointAtCentre();
        drag->mPinchMultiplier = c.multiplier;
        Fingers({100, 500}, {400, 500}, {-30, 0}, {30, 0});  // 240 apart before, 300 now
        EXPECT_FLOAT_EQ(Scale(), c.scale) << c.multiplier;
        const engine::Vector3 after = MapPointAtCentre();
        EXPECT_NEAR(after.x, before.x, 0.5f);
        EXPECT_NEAR(after.y, before.y, 0.5f);
        engine::Input::InjectTouch({0, engine::TouchPhase::Ended, {100, 500}, {}});
        engine::Input::InjectTouch({1, engine::TouchPhase::Ended, {400, 500}, {}});
        StepFrames(2);
    }
    drag->ZoomMinScale();
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
}

// The first drag after a press picks the axis; a horizontal drag takes the centring away, and only a later
// vertical drag hands it back. A release restores the vertical movement.
TEST_F(UIDragScrollViewCustomTest, AOneWayDragLocksToTheAxisItStartsAlong) {
    drag->mIsOnlyOneWayScroll = true;
    view->SetCenterOnChild(center);
    drag->OnPress(true);
    EXPECT_EQ(view->GetMovement(), ScrollView::Movement::Unrestricted);
    drag->OnDrag({10, 3});
    EXPECT_TRUE(drag->IsScrollingHorizon());
    EXPECT_EQ(view->GetMovement(), ScrollView::Movement::Horizontal);
    EXPECT_EQ(view->GetCenterOnChild(), nullptr);
    drag->OnDrag({0, 40});
    EXPECT_EQ(view->GetMovement(), ScrollView::Movement::Horizontal) << "locked for the whole drag";
    EXPECT_EQ(view->GetCenterOnChild(), nullptr);
    drag->OnPress(false);
    EXPECT_EQ(view->GetMovement(), ScrollView::Movement::Vertical);

    drag->OnPress(true);
    drag->OnDrag({2, -12});
    EXPECT_FALSE(drag->IsScrollingHorizon());
    EXPECT_EQ(view->GetCenterOnChild(), center);
    drag->OnPress(false);
}

TEST_F(UIDragScrollViewCustomTest, AnInactiveForwarderIgnoresEveryEvent) {
    drag->SetEnabled(false);
    Wheel(1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    drag->OnPress(true);
    EXPECT_EQ(view->GetMovement(), ScrollView::Movement::Vertical);
}

}  // namespace
