/*
 * Checks a button's states, its click list and the colours it gives its target widget. Mouse and
 * finger events from the fixture go through the UI input to the button, which changes state, runs
 * its click callbacks and tints the target from the target's rest colour. A few tests call
 * OnClick() directly to bypass the pointer. Colours need frames to run before they show; states
 * can be read straight after the event.
 */
#include "engine/ui/Button.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UITouch.h"
#include "engine/ui/Widget.h"
#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

// Adds a maker for buttons on boxes of 100 by 100, so a pointer at x = 300 is well clear of a
// button centred at 0.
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
    // The mouse has to leave before the finger comes, or its hover would still be there when the
    // finger lifts and hide the change back to Normal.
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
        // The current button is set only while the list runs, which is why it is checked inside
        // the callback and is null again at the end.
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

// While one button's click list runs, a click on another button is dropped, so one press cannot
// set off two actions. The block ends with the outer click, as the direct call at the end shows.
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
    // Both ways in must be shut: a mouse click, which needs the collider, and a direct OnClick()
    // call, which does not.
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

// SetEnabled() switches the button component, unlike SetIsEnabled(), which works through the
// collider. The collider changes while the component is off, so the button must look at it again
// when it comes back, and show the result at once without a fade.
TEST_F(ButtonTest, ReenablingShowsDisabledWhileTheColliderIsOff) {
    Button& button = MakeButton("ok", {0, 0});
    button.SetEnabled(false);
    button.GetGameObject().GetComponent<BoxCollider2D>()->SetEnabled(false);
    button.SetEnabled(true);
    EXPECT_EQ(button.GetState(), Button::State::Disabled);
    EXPECT_FALSE(button.IsTransitionPending());
}

TEST_F(ButtonTest, EachStateTintsTheTargetOverItsRestColour) {
    Button& button = MakeButton("ok", {0, 0});
    Widget& target = *button.GetGameObject().GetComponent<Widget>();
    const Color rest{0.8f, 0.6f, 0.4f, 0.5f};  // a button dimmed by its window stays dimmed in every state
    target.SetColor(rest);
    button.SetTweenTarget(&target);
    button.SetStateTint(Button::State::Hover, {1, 0.5f, 1, 1});
    button.SetStateTint(Button::State::Pressed, {0.5f, 1, 1, 1});
    button.SetStateTint(Button::State::Disabled, {0.5f, 0.5f, 0.5f, 1});
    // With no fade time a single frame is enough to show the full colour.
    button.SetDuration(0);

    const auto expectShown = [&](const char* what, Color expected) {
        StepFrames(1);
        const Color shown = target.GetColor();
        EXPECT_NEAR(shown.r, expected.r, 1e-4f) << what;
        EXPECT_NEAR(shown.g, expected.g, 1e-4f) << what;
        EXPECT_NEAR(shown.b, expected.b, 1e-4f) << what;
        EXPECT_NEAR(shown.a, expected.a, 1e-4f) << what;
    };
    MouseMove({0, 0});
    expectShown("hovered", {0.8f, 0.3f, 0.4f, 0.5f});
    MouseDown({0, 0});
    // Every tint multiplies the rest colour, not the colour now shown. Green is back at 0.6 * 1
    // here; tinting the hovered colour would leave it at 0.3.
    expectShown("pressed", {0.4f, 0.6f, 0.4f, 0.5f});
    MouseUp({0, 0});
    expectShown("released over it", {0.8f, 0.3f, 0.4f, 0.5f});
    MouseMove({300, 0});
    expectShown("left", rest);
    button.SetIsEnabled(false);
    expectShown("disabled", {0.4f, 0.3f, 0.2f, 0.5f});
    button.SetIsEnabled(true);
    expectShown("enabled again", rest);
}

TEST_F(ButtonTest, AStateChangeFadesToItsColourAndARecolouredRestIsKept) {
    Button& button = MakeButton("ok", {0, 0});
    Widget& target = *button.GetGameObject().GetComponent<Widget>();
    button.SetTweenTarget(&target);
    button.SetStateTint(Button::State::Pressed, {0.2f, 0.2f, 0.2f, 1});
    button.SetDuration(0.5f);
    // The colour changes after the target was handed over, and the button must still take it as
    // the rest colour.
    target.SetColor({0, 0, 1, 1});  // recoloured at rest, before any state change

    MouseMove({0, 0});
    MouseDown({0, 0});
    // Half of the fade has passed, on the way from blue 1 to 1 * 0.2. The limits are wide because
    // the shape of the fade is left open.
    StepSeconds(0.25);
    const float halfway = target.GetColor().b;
    EXPECT_LT(halfway, 0.9f);
    EXPECT_GT(halfway, 0.3f);
    StepSeconds(0.5);
    EXPECT_NEAR(target.GetColor().b, 0.2f, 1e-4f);
    MouseUp({0, 0});
    MouseMove({300, 0});
    // Back at rest the widget must return to pure blue, with red at 0, so neither the tint nor the
    // half-faded colours have been taken for the rest colour.
    StepSeconds(1);
    EXPECT_NEAR(target.GetColor().b, 1, 1e-4f);
    EXPECT_NEAR(target.GetColor().r, 0, 1e-4f);
}

}  // namespace
}  // namespace engine::ui
