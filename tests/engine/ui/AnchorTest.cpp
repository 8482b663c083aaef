/*
 * Checks where an anchor puts its object, once against the screen and once against a container
 * widget, and whether it goes on following. Both anchors are set up before the first frame, and
 * their world positions are read after it.
 */
#include "engine/ui/Anchor.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiSceneFixture.h"

namespace engine::ui {
namespace {

using AnchorTest = testing::UiSceneFixture;

TEST_F(AnchorTest, SticksToTheScreenOrItsContainer) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({100, 0, 0});
    auto& screenAnchor = GameObject::Create("corner", &parent).AddComponent<Anchor>();
    // The expected 530, 940 is the screen's top right corner at 540, 960 plus the pixel offset.
    // The result is a world position, so the parent's shift of 100 must not show in it.
    screenAnchor.SetSide(Pivot::TopRight);
    screenAnchor.SetPixelOffset({-10, -20});

    auto& container = GameObject::Create("container").AddComponent<Widget>();
    container.SetSize({200, 100});
    auto& widgetAnchor = GameObject::Create("edge").AddComponent<Anchor>();
    widgetAnchor.SetContainer(&container);
    widgetAnchor.SetSide(Pivot::Left);
    // The relative offset is a share of the container's size: the left edge at -100 plus 0.25 *
    // 200 gives -50.
    widgetAnchor.SetRelativeOffset({0.25f, 0});
    widgetAnchor.SetRunOnlyOnce(false);

    StepFrames(1);
    EXPECT_EQ(screenAnchor.GetTransform().GetPosition(), (Vector3{530, 940, 0}));
    EXPECT_EQ(widgetAnchor.GetTransform().GetPosition(), (Vector3{-50, 0, 0}));
    // An anchor that runs only once switches itself off after placing its object. The other had
    // that turned off, so it follows when the container moves up by 30.
    EXPECT_FALSE(screenAnchor.IsEnabled());

    container.GetTransform().SetLocalPosition({0, 30, 0});
    StepFrames(1);
    EXPECT_EQ(widgetAnchor.GetTransform().GetPosition(), (Vector3{-50, 30, 0}));
}

}  // namespace
}  // namespace engine::ui
