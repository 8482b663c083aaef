/*
 * Builds toggles on clickable boxes and taps them with simulated mouse input, to check a lone
 * toggle and toggles that share a group.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

class ToggleTest : public testing::UIInputFixture {
protected:
    // The check mark is a child widget, so a test can read the toggle's state from that child's
    // alpha: 1 for on, 0 for off.
    Toggle& MakeToggle(const std::string& name, Vector2 centre, int group) {
        GameObject& object = MakeBox(name, centre, {100, 100});
        Toggle& toggle = object.AddComponent<Toggle>();
        toggle.SetGroup(group);
        toggle.SetActiveSprite(&GameObject::Create(name + " check", &object).AddComponent<Widget>());
        return toggle;
    }
    void Tap(Vector2 world) {
        MouseDown(world);
        MouseUp(world);
    }
};

TEST_F(ToggleTest, AClickFlipsALoneToggleAndItsCheckMark) {
    // Group 0 leaves the toggle on its own, so a second click may turn it off.
    Toggle& toggle = MakeToggle("mute", {0, 0}, 0);
    int changes = 0;
    toggle.GetOnChange().push_back([&] {
        // The current toggle is set while its handlers run.
        EXPECT_EQ(Toggle::GetCurrent(), &toggle);
        ++changes;
    });
    const Widget& check = *toggle.GetGameObject().GetChild(0)->GetComponent<Widget>();
    EXPECT_EQ(check.GetAlpha(), 0);
    Tap({0, 0});
    EXPECT_TRUE(toggle.GetValue());
    EXPECT_EQ(check.GetAlpha(), 1);
    Tap({0, 0});
    EXPECT_FALSE(toggle.GetValue());
    EXPECT_EQ(check.GetAlpha(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOnUnlessItMayHaveNone) {
    Toggle& first = MakeToggle("first", {-200, 0}, 1);
    Toggle& second = MakeToggle("second", {200, 0}, 1);
    Toggle& other = MakeToggle("other", {0, 300}, 2);
    first.Set(true);
    other.Set(true);
    Tap({200, 0});
    EXPECT_FALSE(first.GetValue());
    EXPECT_TRUE(second.GetValue());
    EXPECT_TRUE(other.GetValue());  // another group
    // Tapping the one that is on changes nothing, since the group would be left with none on.
    Tap({200, 0});
    EXPECT_TRUE(second.GetValue());
    second.SetOptionCanBeNone(true);
    Tap({200, 0});
    EXPECT_FALSE(second.GetValue());
}

}  // namespace
}  // namespace engine::ui
