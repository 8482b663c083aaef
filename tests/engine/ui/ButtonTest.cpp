#include "engine/ui/Button.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UITouch.h"
#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

class ButtonTest : public testing::UIInputFixture {
protected:
    Button& MakeButton(const std::string& name, Vector2 centre) {
        return MakeBox(name, centre, {100, 100}).AddComponent<Button>();
    }
};

TEST_F(ButtonTest, StatesFollowTheMouseAndAFinger) {
    Button& button = MakeButton("ok", {0, 0});
    std::vector<Button::State> states;
    auto record = [&] { states.push_back(button.GetState()); };
    MouseMove({0, 0});
    record();
    MouseDown({0, 0});
    record();
    MouseUp({0, 0});
    record();  // the mouse still hovers it
    MouseMove({300, 0});
    record();
    Finger(0, TouchPhase::Began, {0, 0});
    record();
    Finger(0, TouchPhase::Ended, {0, 0});
    record();  // a lifted finger hovers nothing
    using S = Button::State;
    EXPECT_EQ(states, (std::vector<S>{S::Hover, S::Pressed, S::Hover, S::Normal, S::Pressed, S::Normal}));
}

TEST_F(ButtonTest, AClickRunsTheListWithTheButtonAsCurrentAndTheTouchThatMadeIt) {
    Button& button = MakeButton("ok", {0, 0});
    std::vector<int> ids;
    button.GetOnClick().push_back([&] {
        EXPECT_EQ(Button::GetCurrent(), &button);
        ids.push_back(UICamera::GetCurrentTouchID());
    });
    MouseDown({0, 0});
    MouseUp({0, 0});
    MouseDown({0, 0}, 1);
    MouseUp({0, 0}, 1);
    EXPECT_EQ(ids, (std::vector<int>{UITouch::kLeftMouse, UITouch::kRightMouse}));
    EXPECT_EQ(Button::GetCurrent(), nullptr);
}

TEST_F(ButtonTest, AClickDispatchedInsideAnotherButtonsClickIsIgnored) {
    Button& outer = MakeButton("outer", {0, 0});
    Button& inner = MakeButton("inner", {300, 0});
    int innerClicks = 0;
    inner.GetOnClick().push_back([&] { ++innerClicks; });
    outer.GetOnClick().push_back([&] { inner.OnClick(); });
    MouseDown({0, 0});
    MouseUp({0, 0});
    EXPECT_EQ(innerClicks, 0);
    inner.OnClick();
    EXPECT_EQ(innerClicks, 1);
}

TEST_F(ButtonTest, IsEnabledIsTheCollidersSwitch) {
    Button& button = MakeButton("ok", {0, 0});
    int clicks = 0;
    button.GetOnClick().push_back([&] { ++clicks; });
    button.SetIsEnabled(false);
    EXPECT_EQ(button.GetState(), Button::State::Disabled);
    EXPECT_FALSE(button.GetGameObject().GetComponent<BoxCollider2D>()->IsEnabled());
    MouseDown({0, 0});
    MouseUp({0, 0});
    button.OnClick();
    EXPECT_EQ(clicks, 0);

    button.SetIsEnabled(true);
    EXPECT_TRUE(button.GetIsEnabled());
    EXPECT_EQ(button.GetState(), Button::State::Normal);
    MouseDown({0, 0});
    MouseUp({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReenablingShowsDisabledWhileTheColliderIsOff) {
    Button& button = MakeButton("ok", {0, 0});
    button.SetEnabled(false);
    button.GetGameObject().GetComponent<BoxCollider2D>()->SetEnabled(false);
    button.SetEnabled(true);
    EXPECT_EQ(button.GetState(), Button::State::Disabled);
    EXPECT_FALSE(button.IsTransitionPending());
}

}  // namespace
}  // namespace engine::ui
