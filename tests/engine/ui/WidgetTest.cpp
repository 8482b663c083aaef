/*
 * Covers how widgets number themselves, keep a shader name, turn size and pivot into a local
 * rectangle, tie one side to the other, and report corners and bounds through parent transforms.
 * The tests set properties and read them back at once, with no frame stepped in between, so the
 * getters have to be right straight after a setter. The last two tests place widgets under moved,
 * scaled and turned parents and compare WidgetBounds with the corners the widgets themselves
 * report.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/WidgetBounds.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

using WidgetTest = engine::testing::EngineFixture;

TEST_F(WidgetTest, LaterWidgetsComeLaterInCreationOrder) {
    GameObject& object = GameObject::Create("widgets");
    auto& first = object.AddComponent<Widget>();
    auto& second = GameObject::Create("second").AddComponent<Widget>();
    EXPECT_LT(first.GetCreationOrder(), second.GetCreationOrder());
}

// The name goes from missing to default and back to missing, so the second request is a real
// change. One warning in total shows that the report is remembered across changes of name, and the
// unknown name still reads back as it was set.
TEST_F(WidgetTest, AnUnknownShaderNameIsKeptAndWarnedAboutOnce) {
    auto& widget = GameObject::Create("widget").AddComponent<Widget>();
    widget.SetShaderName("Widget Test/Missing");
    widget.SetShaderName(Widget::kDefaultShader);
    widget.SetShaderName("Widget Test/Missing");
    EXPECT_EQ(widget.GetShaderName(), "Widget Test/Missing");
    EXPECT_EQ(Log().Count(LogType::Warning), 1u);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "\"Widget Test/Missing\""));
}

// The four numbers are left, bottom, right and top, with y pointing up. With a size of 40 x 20,
// TopLeft gives {0, -20, 40, 0}: the top left corner sits on the position and the rectangle hangs
// below it.
TEST_F(WidgetTest, ThePivotPlacesTheRectangleOnThePosition) {
    const std::pair<Pivot, LocalRect> cases[] = {
        {Pivot::TopLeft, {0, -20, 40, 0}},     {Pivot::Top, {-20, -20, 20, 0}},
        {Pivot::TopRight, {-40, -20, 0, 0}},   {Pivot::Left, {0, -10, 40, 10}},
        {Pivot::Center, {-20, -10, 20, 10}},   {Pivot::Right, {-40, -10, 0, 10}},
        {Pivot::BottomLeft, {0, 0, 40, 20}},   {Pivot::Bottom, {-20, 0, 20, 20}},
        {Pivot::BottomRight, {-40, 0, 0, 20}},
    };
    // One widget goes through all the pivots, so the rectangle has to be worked out again after
    // SetPivot while the size stays as it was.
    auto& widget = GameObject::Create("widget").AddComponent<Widget>();
    widget.SetSize({40, 20});
    for (const auto& [pivot, rect] : cases) {
        widget.SetPivot(pivot);
        EXPECT_EQ(widget.GetDrawingDimensions(), rect) << static_cast<int>(pivot);
    }
}

TEST_F(WidgetTest, KeepingTheAspectRatioMakesOneSideFollowTheOther) {
    auto& widget = GameObject::Create("widget").AddComponent<Widget>();
    widget.SetSize({40, 20});
    // The size must be set before this: the ratio to keep comes from it, 40 / 20 = 2.
    widget.SetKeepAspectRatio(Widget::AspectRatioSource::BasedOnWidth);
    // Width leads here, so the height of 1 is dropped and replaced by 100 / 2 = 50.
    widget.SetSize({100, 1});
    EXPECT_EQ(widget.GetSize(), (Vector2{100, 50}));
    // Changing the leading side keeps the ratio of 2. The width of 1 is then dropped in favour of
    // 10 * 2 = 20.
    widget.SetKeepAspectRatio(Widget::AspectRatioSource::BasedOnHeight);
    widget.SetSize({1, 10});
    EXPECT_EQ(widget.GetSize(), (Vector2{20, 10}));
    // A new ratio resizes the widget at once, without another SetSize: the leading height stays 10
    // and the width becomes 10 * 3 = 30.
    widget.SetAspectRatio(3);
    EXPECT_EQ(widget.GetSize(), (Vector2{30, 10}));
}

TEST_F(WidgetTest, WorldCornersAndBoundsFollowTheTransforms) {
    GameObject& frame = GameObject::Create("frame");
    frame.GetTransform().SetLocalPosition({100, 0, 0});
    GameObject& content = GameObject::Create("content", &frame);
    content.GetTransform().SetLocalScale({2, 2, 1});
    auto& left = GameObject::Create("left", &content).AddComponent<Widget>();
    left.SetSize({10, 10});
    left.GetTransform().SetLocalPosition({-10, 0, 0});
    auto& right = GameObject::Create("right", &content).AddComponent<Widget>();
    right.SetSize({10, 4});
    right.SetPivot(Pivot::BottomLeft);
    right.GetTransform().SetLocalPosition({10, 0, 0});

    // Corner 0 is the bottom left and corner 2 the top right. In x, the widget spans -15 to -5 in
    // its parent, -30 to -10 after the scale of 2, and 70 to 90 after the frame's offset of 100.
    const auto corners = left.GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{70, -10, 0}));
    EXPECT_EQ(corners[2], (Vector3{90, 10, 0}));

    // In the content's own space its scale does not count. The left widget spans x -15 to -5 and y
    // -5 to 5; the right one grows from its bottom left corner, x 10 to 20 and y 0 to 4. The union
    // is (-15, -5) to (20, 5).
    const Bounds own = WidgetBounds::Calculate(content.GetTransform());
    EXPECT_EQ(own.min, (Vector3{-15, -5, 0}));
    EXPECT_EQ(own.max, (Vector3{20, 5, 0}));
    // Measured in the parent, the same box is doubled by the content's scale, while the frame's
    // own offset of 100 drops out.
    const Bounds inFrame = WidgetBounds::CalculateRelative(frame.GetTransform(), content.GetTransform());
    EXPECT_EQ(inFrame.min, (Vector3{-30, -10, 0}));
    EXPECT_EQ(inFrame.max, (Vector3{40, 10, 0}));
}

// Under turned, scaled and nested parents the bound is the box around the corners of every enabled widget on
// an active object, in the space asked for; a switched-off object or widget adds nothing.
TEST_F(WidgetTest, BoundsHoldTheCornersOfEveryShownWidgetUnderTurnedParents) {
    GameObject& frame = GameObject::Create("frame");
    frame.GetTransform().SetLocalPosition({30, -20, 0});
    frame.GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, 30}));
    GameObject& content = GameObject::Create("content", &frame);
    content.GetTransform().SetLocalPosition({5, 7, 0});
    content.GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, -75}));
    content.GetTransform().SetLocalScale({1.5f, 0.5f, 1});
    GameObject& row = GameObject::Create("row", &content);
    row.GetTransform().SetLocalPosition({-12, 40, 0});
    row.GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, 20}));
    std::vector<const Widget*> shown;
    // Hands back the widget so that a caller can list it as shown or switch it off.
    const auto add = [&](GameObject& parent, Vector3 at, Vector2 size, Pivot pivot) -> Widget& {
        auto& widget = GameObject::Create("widget", &parent).AddComponent<Widget>();
        widget.GetTransform().SetLocalPosition(at);
        widget.SetSize(size);
        widget.SetPivot(pivot);
        return widget;
    };
    shown.push_back(&add(content, {10, -30, 0}, {24, 8}, Pivot::Center));
    shown.push_back(&add(row, {0, 0, 0}, {60, 12}, Pivot::TopLeft));
    shown.push_back(&add(row, {-40, 5, 0}, {6, 30}, Pivot::BottomRight));
    // The two widgets that must not count lie far outside the others, so including either would
    // move the bound well beyond the tolerance.
    add(row, {500, 500, 0}, {10, 10}, Pivot::Center).SetEnabled(false);
    GameObject& hidden = GameObject::Create("hidden", &content);
    add(hidden, {-900, 0, 0}, {10, 10}, Pivot::Center);
    // This widget stays enabled itself; only its parent object is inactive.
    hidden.SetActive(false);

    // The widgets searched are those under content both times; only the space the box is expressed
    // in differs.
    for (const Transform* space : {&frame.GetTransform(), &content.GetTransform()}) {
        Bounds expected;
        for (const Widget* widget : shown) {
            for (const Vector3& corner : widget->GetWorldCorners()) {
                // Corners are converted one at a time. Boxing a turned widget in world space first
                // and converting that box would give a larger bound.
                expected.Encapsulate(space->InverseTransformPoint(corner));
            }
        }
        const Bounds bounds = WidgetBounds::CalculateRelative(*space, content.GetTransform());
        // Only x and y are compared, and with a tolerance, since the rotations leave rounding
        // errors.
        for (int axis = 0; axis < 2; ++axis) {
            const auto at = [axis](Vector3 point) { return axis == 0 ? point.x : point.y; };
            EXPECT_NEAR(at(bounds.min), at(expected.min), 1e-3f) << space->GetGameObject().GetName();
            EXPECT_NEAR(at(bounds.max), at(expected.max), 1e-3f) << space->GetGameObject().GetName();
        }
    }
}

}  // namespace
}  // namespace engine::ui
