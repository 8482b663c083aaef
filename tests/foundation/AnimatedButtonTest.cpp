/*
 * Drives a button through its pointer and press calls and counts the clicks its listener hears. A
 * press sets the animator's trigger at once, the listener follows after a delay, and further
 * presses are ignored for a while, so the tests step engine time to either side of those two
 * limits. They also check which clicks are refused outright and what hiding the object does to a
 * press.
 */
#include "foundation/AnimatedButton.h"

#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class AnimatedButtonTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject& go = GameObject::Create("button");
        animator = &go.AddComponent<engine::Animator>();
        button = &go.AddComponent<AnimatedButton>();
        // The listener captures the fixture, whose counter starts at zero for each test because
        // GoogleTest builds a new fixture object every time.
        button->onClick().AddListener([this] { ++clicks; });
        StepFrames(1);  // started: the animator is fetched
    }

    engine::Animator* animator = nullptr;
    AnimatedButton* button = nullptr;
    int clicks = 0;
};

TEST_F(AnimatedButtonTest, ListenersHearTheClickATenthOfASecondAfterThePressAnimation) {
    button->OnPointerClick(AnimatedButton::kPrimaryButton);
    EXPECT_TRUE(animator->IsTriggerSet(AnimatedButton::kPressedTrigger));
    StepSeconds(0.05);
    EXPECT_EQ(clicks, 0);
    // Now 0.15 s after the press, past the 0.1 s delay; the earlier check was at 0.05 s.
    StepSeconds(0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedButtonTest, ClicksWithinHalfASecondOfAPressAreIgnored) {
    struct Case {
        double secondClickAfter;
        int clicks;
    };
    // 0.45 and 0.6 lie on either side of the half second. At 0.2 and 0.45 the first click has
    // already been delivered, so delivery alone does not lift the block.
    for (const Case& c : {Case{0.2, 1}, Case{0.45, 1}, Case{0.6, 2}}) {
        SCOPED_TRACE(c.secondClickAfter);
        clicks = 0;
        StepSeconds(1);  // any earlier block is over
        button->OnPointerClick(AnimatedButton::kPrimaryButton);
        StepSeconds(c.secondClickAfter);
        button->OnPointerClick(AnimatedButton::kPrimaryButton);
        StepSeconds(0.2);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(AnimatedButtonTest, OnlyThePrimaryButtonOfAnInteractableButtonClicks) {
    button->OnPointerClick(1);
    button->OnPointerClick(2);
    StepSeconds(0.2);
    EXPECT_EQ(clicks, 0);
    // A refused mouse button must not start the block either, or the next real click would be
    // lost.
    EXPECT_FALSE(button->blockInput);

    button->interactable = false;
    button->OnPointerClick(AnimatedButton::kPrimaryButton);
    StepSeconds(0.2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(AnimatedButtonTest, AButtonHiddenRightAfterAClickTakesClicksWhenShownAgain) {
    button->OnPointerClick(AnimatedButton::kPrimaryButton);
    // Only 0.2 s have passed, so the half-second block is still running when the object is hidden.
    // The second click counts only because hiding and showing ends that block.
    StepSeconds(0.2);
    button->GetGameObject().SetActive(false);
    button->GetGameObject().SetActive(true);
    button->OnPointerClick(AnimatedButton::kPrimaryButton);
    StepSeconds(0.2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatedButtonTest, PressOnAHiddenButtonDoesNothing) {
    button->GetGameObject().SetActive(false);
    button->Press();
    button->GetGameObject().SetActive(true);
    // Waiting past the click delay shows that the press was dropped, not held back until the
    // object was shown.
    StepSeconds(0.2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(animator->IsTriggerSet(AnimatedButton::kPressedTrigger));
}

}  // namespace
