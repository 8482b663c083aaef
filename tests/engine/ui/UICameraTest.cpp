/*
 * Feeds simulated mouse, finger, wheel, key and text input to a UI camera and checks which object
 * receives which events, and in what order. Trace attaches recorders to an object, the input
 * helpers inherited from the fixture drive the pointer, and most checks compare the recorded
 * strings. Mouse buttons appear as touch ids -1, -2 and -3 for left, right and middle, while a
 * finger keeps its own id. The scripted cases work on a single box; the later tests cover overlap,
 * clipping, hiding and the state the camera publishes.
 */
#include "engine/ui/UICamera.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/UIFocus.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureSprite.h"
#include "engine/ui/UITouch.h"
#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Casting to int drops the fraction, so traced deltas are exact for whole numbers only.
std::string Format(Vector2 v) {
    return "(" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + ")";
}

class UICameraTest : public testing::UIInputFixture {
protected:
    // Records every event the object receives, with the id of the touch it came with.
    void Trace(GameObject& object) {
        EventListener& listener = EventListener::Get(object);
        auto add = [this](GameObject& target, const std::string& what) {
            mTrace.push_back(target.GetName() + ":" + what + "@" +
                             std::to_string(UICamera::GetCurrentTouchID()));
        };
        listener.SetOnPress(
            [add](GameObject& target, bool pressed) { add(target, pressed ? "press" : "release"); });
        // The click handler is given no target, so it captures the object by reference; the object
        // must still exist when a click arrives.
        listener.SetOnClick([add, &object] { add(object, "click"); });
        listener.SetOnSelect(
            [add](GameObject& target, bool selected) { add(target, selected ? "select" : "deselect"); });
        listener.SetOnDragStart([add](GameObject& target) { add(target, "dragstart"); });
        listener.SetOnDrag([add](GameObject& target, Vector2 delta) { add(target, "drag" + Format(delta)); });
        listener.SetOnDragEnd([add](GameObject& target) { add(target, "dragend"); });
        listener.SetOnScroll([add](GameObject& target, float delta) {
            add(target, "scroll" + std::to_string(static_cast<int>(delta)));
        });
    }

    std::vector<std::string> mTrace;
};

// A sequence of input steps with the trace expected from box A, which reaches 50 units from the
// origin on each side.
struct PointerScript {
    const char* name;
    std::function<void(testing::UIInputFixture&)> play;
    std::vector<std::string> expected;
};

class UICameraScriptTest : public UICameraTest,
                           public ::testing::WithParamInterface<std::tuple<PointerScript, float>> {};

TEST_P(UICameraScriptTest, DeliversTheScriptedEventsWhateverTheTimeScale) {
    const auto& [script, timeScale] = GetParam();
    Time::SetTimeScale(timeScale);
    Trace(MakeBox("A", {0, 0}, {100, 100}));
    script.play(*this);
    EXPECT_THAT(mTrace, ElementsAreArray(script.expected)) << script.name;
}

using F = testing::UIInputFixture;
// The scripts call the fixture's input helpers from outside the class, so those have to be public.
// In a plain click the select falls between press and release, and the click comes last.
const PointerScript kScripts[] = {
    {"mouse click",
     [](F& f) {
         f.MouseDown({0, 0});
         f.MouseUp({0, 0});
     },
     {"A:press@-1", "A:select@-1", "A:release@-1", "A:click@-1"}},
    {"mouse moving below the threshold still clicks",
     [](F& f) {
         f.MouseDown({0, 0});
         // Three pixels is below the mouse threshold, so this remains a click.
         f.MouseMove({3, 0});
         f.MouseUp({3, 0});
     },
     {"A:press@-1", "A:select@-1", "A:release@-1", "A:click@-1"}},
    {"mouse past the threshold drags, with the way below it in the first drag, and does not click",
     [](F& f) {
         f.MouseDown({0, 0});
         f.MouseMove({3, 0});
         // The total of 5 passes the threshold, and the first drag reports (5,0), including the 3
         // held back before. The next drag reports its own step alone, (0,10).
         f.MouseMove({5, 0});
         f.MouseMove({5, 10});
         f.MouseUp({5, 10});
     },
     {"A:press@-1", "A:select@-1", "A:dragstart@-1", "A:drag(5,0)@-1", "A:drag(0,10)@-1", "A:release@-1",
      "A:dragend@-1"}},
    {"release off the object does not click",
     [](F& f) {
         f.MouseDown({45, 0});
         f.MouseMove({47, 0});
         // Only 2 units were moved before this. The release point is 15 from the press, so the
         // drag starts and is reported here, ahead of the release, at a point 10 beyond the box's
         // edge.
         f.MouseUp({60, 0});
     },
     {"A:press@-1", "A:select@-1", "A:dragstart@-1", "A:drag(15,0)@-1", "A:release@-1", "A:dragend@-1"}},
    {"right and middle buttons carry their ids",
     [](F& f) {
         f.MouseDown({0, 0}, 1);
         f.MouseUp({0, 0}, 1);
         // A is still selected from the right click, so this press brings no second select.
         f.MouseDown({0, 0}, 2);
         f.MouseUp({0, 0}, 2);
     },
     {"A:press@-2", "A:select@-2", "A:release@-2", "A:click@-2", "A:press@-3", "A:release@-3", "A:click@-3"}},
    {"a finger moving 30 px stays below the touch threshold",
     [](F& f) {
         f.Finger(0, TouchPhase::Began, {0, 0});
         // A finger gets a wider tolerance than the mouse: 30 still clicks here, while the mouse
         // already drags at 5.
         f.Finger(0, TouchPhase::Moved, {30, 0});
         f.Finger(0, TouchPhase::Ended, {30, 0});
     },
     {"A:press@0", "A:select@0", "A:release@0", "A:click@0"}},
    {"a second finger past the touch threshold drags",
     [](F& f) {
         f.Finger(3, TouchPhase::Began, {0, 0});
         // At 45 the finger drags, and the whole distance is in the first drag event.
         f.Finger(3, TouchPhase::Moved, {0, 45});
         f.Finger(3, TouchPhase::Ended, {0, 45});
     },
     {"A:press@3", "A:select@3", "A:dragstart@3", "A:drag(0,45)@3", "A:release@3", "A:dragend@3"}},
    {"a canceled touch does not click",
     [](F& f) {
         f.Finger(1, TouchPhase::Began, {0, 0});
         // The finger never moved, so it is the cancel that keeps the click from coming.
         f.Finger(1, TouchPhase::Canceled, {0, 0});
     },
     {"A:press@1", "A:select@1", "A:release@1"}},
    {"a finger no longer reported is released without a click",
     [](F& f) {
         f.Finger(2, TouchPhase::Began, {0, 0});
         // A frame with no report for finger 2 ends its touch in the same way as a cancel.
         f.StepFrames(1);
     },
     {"A:press@2", "A:select@2", "A:release@2"}},
    {"pressing empty space deselects",
     [](F& f) {
         f.MouseDown({0, 0});
         f.MouseUp({0, 0});
         // No object is hit here; the press only takes the selection from A.
         f.MouseDown({300, 0});
         f.MouseUp({300, 0});
     },
     {"A:press@-1", "A:select@-1", "A:release@-1", "A:click@-1", "A:deselect@-1"}},
};

// Pairs each script with time scales 1 and 0, so the same events must arrive while game time
// stands still.
INSTANTIATE_TEST_SUITE_P(Scripts, UICameraScriptTest,
                         ::testing::Combine(::testing::ValuesIn(kScripts), ::testing::Values(1.0f, 0.0f)));

TEST_F(UICameraTest, TheTopmostInDrawOrderTakesThePress) {
    // Depth decides within a panel; a deeper panel draws over any widget depth of a shallower one.
    GameObject& low = GameObject::Create("low");
    low.AddComponent<Panel>().SetDepth(1);
    GameObject& high = GameObject::Create("high");
    high.AddComponent<Panel>().SetDepth(2);
    Trace(MakeBox("back", {0, 0}, {200, 200}, 50, &low));
    Trace(MakeBox("front", {0, 0}, {200, 200}, 60, &low));
    Trace(MakeBox("top", {50, 0}, {100, 100}, 0, &high));
    Trace(MakeBox("twin", {-50, 0}, {100, 100}, 60, &low));  // equal key but later: drawn over "front"

    // Here back, front and top overlap, and top wins through its panel although its own depth is
    // 0.
    MouseDown({50, 0});
    MouseUp({50, 0});
    // Twin and front tie at depth 60 in one panel, so the later one takes the press. The new
    // object is pressed first, then the old one is deselected, and then the new one is selected.
    MouseDown({-50, 0});
    MouseUp({-50, 0});
    // Above both small boxes, which end at y 50, front with depth 60 beats back with 50.
    MouseDown({0, 90});
    MouseUp({0, 90});
    EXPECT_THAT(mTrace, ElementsAre("top:press@-1", "top:select@-1", "top:release@-1", "top:click@-1",
                                    "twin:press@-1", "top:deselect@-1", "twin:select@-1", "twin:release@-1",
                                    "twin:click@-1", "front:press@-1", "twin:deselect@-1", "front:select@-1",
                                    "front:release@-1", "front:click@-1"));
}

TEST_F(UICameraTest, PanelsOfEqualDepthAreHitInTheOrderTheyDraw) {
    // The later panel draws wholly over the earlier one, whatever the depths of the widgets inside.
    GameObject& first = GameObject::Create("first");
    first.AddComponent<Panel>();
    GameObject& second = GameObject::Create("second");
    second.AddComponent<Panel>();
    // The return type is spelled out because plain deduction would drop the reference and return
    // by value, and the test needs the address of the object itself.
    const auto drawnBox = [](GameObject& panel, int depth) -> GameObject& {
        GameObject& box = GameObject::Create("box", &panel);
        TextureSprite& sprite = box.AddComponent<TextureSprite>();
        sprite.SetTexture(Texture::White());
        sprite.SetSize({100, 100});
        sprite.SetDepth(depth);
        box.AddComponent<BoxCollider2D>().SetSize({100, 100});
        return box;
    };
    drawnBox(first, 10);
    GameObject& over = drawnBox(second, 0);
    EXPECT_EQ(UICamera::Raycast(OnScreen({0, 0})), &over);
}

TEST_F(UICameraTest, PointsOutsideTheCameraViewportHitNothing) {
    // The left half of the screen; one world unit is still one pixel, world x 0 at a quarter of the width.
    mUICamera->GetCamera()->SetRect({0, 0, 0.5f, 1});
    const float quarter = static_cast<float>(Screen::Width()) / 4;
    // Centred at pixel 2 * quarter, the viewport's right edge, so the box reaches 100 pixels to
    // either side of it.
    GameObject& box = MakeBox("A", {quarter, 0}, {200, 100});
    const float y = static_cast<float>(Screen::Height()) / 2;
    EXPECT_EQ(UICamera::Raycast({2 * quarter - 50, y}), &box);
    // Within the box's width but past the viewport's edge.
    EXPECT_EQ(UICamera::Raycast({2 * quarter + 50, y}), nullptr);
}

TEST_F(UICameraTest, ClippingPanelsHideWhatLiesOutsideTheirRegionFromTouches) {
    GameObject& root = GameObject::Create("root");
    Trace(MakeBox("behind", {0, 0}, {400, 400}, 0, &root));
    GameObject& list = GameObject::Create("list", &root);
    Panel& panel = list.AddComponent<Panel>();
    panel.SetDepth(1);
    panel.SetClipping(Panel::Clipping::Hard);
    panel.SetClipRegion({0, 0}, {100, 100});
    GameObject& inner = GameObject::Create("inner", &list);
    Panel& innerPanel = inner.AddComponent<Panel>();
    innerPanel.SetDepth(2);
    innerPanel.SetClipping(Panel::Clipping::Soft);
    innerPanel.SetClipRegion({40, 0}, {100, 100});  // overlaps the outer region on x 0..50 only
    Trace(MakeBox("row", {0, 0}, {300, 40}, 0, &inner));

    // The inner region runs from x -10 to 90 and the outer from -50 to 50. So 25 lies in both, -25
    // only in the outer, and 70 only in the inner, which shows that a parent's clip limits its
    // children. The row spans -150 to 150, so the clips alone decide.
    for (const float x : {25.0f, -25.0f, 70.0f}) {
        MouseDown({x, 0});
        MouseUp({x, 0});
    }
    // Inside both regions the row; inside the outer only, or outside it, what lies behind.
    EXPECT_THAT(mTrace,
                ElementsAre("row:press@-1", "row:select@-1", "row:release@-1", "row:click@-1",
                            "behind:press@-1", "row:deselect@-1", "behind:select@-1", "behind:release@-1",
                            "behind:click@-1", "behind:press@-1", "behind:release@-1", "behind:click@-1"));
}

TEST_F(UICameraTest, DisabledCollidersAndHiddenLayersAreNotHit) {
    GameObject& box = MakeBox("A", {0, 0}, {100, 100});
    Trace(box);
    box.GetComponent<BoxCollider2D>()->SetEnabled(false);
    MouseDown({0, 0});
    MouseUp({0, 0});
    // Enabled again so that the second press is stopped by the layer alone.
    box.GetComponent<BoxCollider2D>()->SetEnabled(true);
    box.SetLayer(5);
    // Clears bit 5, the box's layer, and leaves the other layers visible.
    mUICamera->GetCamera()->SetCullingMask(~(1u << 5));
    MouseDown({0, 0});
    MouseUp({0, 0});
    EXPECT_THAT(mTrace, IsEmpty());
}

TEST_F(UICameraTest, IgnoringAllInputDropsTheTouchInProgressAndDeliversNothing) {
    Trace(MakeBox("A", {0, 0}, {100, 100}));
    MouseDown({0, 0});
    // The touch in progress ends silently: the trace holds no release, drag or click for it.
    UICamera::SetIgnoreAllEvents(true);
    MouseMove({20, 0});
    MouseUp({20, 0});
    MouseDown({0, 0});
    MouseUp({0, 0});
    UICamera::SetIgnoreAllEvents(false);
    // A was never deselected, so the new press arrives without a select.
    MouseDown({0, 0});
    MouseUp({0, 0});
    EXPECT_THAT(mTrace, ElementsAre("A:press@-1", "A:select@-1", "A:press@-1", "A:release@-1", "A:click@-1"));
}

TEST_F(UICameraTest, HoverAndWheelFollowTheMouseAndThePointerOverTheUIIsPublished) {
    GameObject& box = MakeBox("A", {0, 0}, {100, 100});
    Trace(box);
    // Trace does not record hover, so this test adds it, without a touch id.
    EventListener::Get(box).SetOnHover([this](GameObject& target, bool over) {
        mTrace.push_back(target.GetName() + (over ? ":hover" : ":unhover"));
    });
    MouseMove({0, 0});
    EXPECT_TRUE(UIFocus::IsPointerOverUI());
    EXPECT_EQ(UICamera::GetHoveredObject(), &box);
    Input::InjectMouseScroll({0, 2});
    // Staying in place runs a frame that delivers the wheel, with no second hover.
    MouseMove({0, 0});
    MouseMove({300, 0});
    EXPECT_FALSE(UIFocus::IsPointerOverUI());
    EXPECT_THAT(mTrace, ElementsAre("A:hover", "A:scroll2@-1", "A:unhover"));
}

TEST_F(UICameraTest, AFingerOnTheUIHoldsThePointerOverItUntilLifted) {
    MakeBox("A", {0, 0}, {100, 100});
    Finger(0, TouchPhase::Began, {0, 0});
    EXPECT_TRUE(UIFocus::IsPointerOverUI());
    // The finger is now well off the box, but it went down on the UI and keeps the flag set until
    // it lifts.
    Finger(0, TouchPhase::Moved, {300, 0});
    EXPECT_TRUE(UIFocus::IsPointerOverUI());
    Finger(0, TouchPhase::Ended, {300, 0});
    // The flag is checked one frame later, once the lifted finger is gone.
    StepFrames(1);
    EXPECT_FALSE(UIFocus::IsPointerOverUI());
}

TEST_F(UICameraTest, TheCurrentTouchCarriesItsTotalDeltaAndIsClearedAfterDelivery) {
    GameObject& box = MakeBox("A", {0, 0}, {100, 100});
    // Filled inside the handler, because the current touch is null again once delivery is over.
    Vector2 totalAtEnd;
    EventListener::Get(box).SetOnDragEnd(
        [&](GameObject&) { totalAtEnd = UICamera::GetCurrentTouch()->totalDelta; });
    MouseDown({0, 0});
    MouseMove({10, 5});
    MouseMove({30, -5});
    MouseUp({30, -5});
    // The steps (10,5) and (20,-10) add up to (30,-5).
    EXPECT_EQ(totalAtEnd, (Vector2{30, -5}));
    EXPECT_EQ(UICamera::GetCurrentTouch(), nullptr);
}

TEST_F(UICameraTest, ArrowKeysPanAndTextGoesToTheSelectedObjectOnly) {
    GameObject& box = MakeBox("A", {0, 0}, {100, 100});
    Trace(box);
    EventListener& listener = EventListener::Get(box);
    listener.SetOnPan([this](GameObject& target, Vector2 delta) {
        mTrace.push_back(target.GetName() + ":pan" + Format(delta));
    });
    listener.SetOnInput([this](GameObject& target, std::string_view text) {
        mTrace.push_back(target.GetName() + ":input " + std::string(text));
    });
    Input::InjectKeyDown(KeyCode::UpArrow);
    StepFrames(1);  // nothing selected yet
    MouseDown({0, 0});
    MouseUp({0, 0});
    // Drops the events of the selecting click, leaving text and pan to be compared.
    mTrace.clear();
    Input::InjectKeyDown(KeyCode::RightArrow);
    Input::InjectKeyDown(KeyCode::UpArrow);
    Input::InjectText("ok");
    StepFrames(1);
    // Both arrows together make one pan of (1,1), and the text is delivered ahead of it.
    EXPECT_THAT(mTrace, ElementsAre("A:input ok", "A:pan(1,1)"));
}

TEST_F(UICameraTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    GameObject& box = MakeBox("A", {0, 0}, {100, 100});
    Trace(box);
    // Takes the place of the recorder's press handler, so neither press nor release can appear in
    // the trace. The select and click show that delivery goes on after the throw.
    EventListener::Get(box).SetOnPress([](GameObject&, bool) { throw std::runtime_error("broken press"); });
    MouseDown({0, 0});
    MouseUp({0, 0});
    EXPECT_THAT(mTrace, ElementsAre("A:select@-1", "A:click@-1"));
    EXPECT_TRUE(Log().Contains("broken press"));
}

}  // namespace
}  // namespace engine::ui
