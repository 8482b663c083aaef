#include "ui/UIAnimatedButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using UIAnimatedButtonTest = engine::testing::EngineFixture;

TEST_F(UIAnimatedButtonTest, AClickDuringThePressReleasesForAFrameAndHoldsAgain) {
    engine::GameObject& object = engine::GameObject::Create("Button");
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& animator = object.AddComponent<engine::Animator>();
    int clicks = 0;
    button.GetOnClick().push_back([&clicks] { ++clicks; });
    auto& animated = object.AddComponent<UIAnimatedButton>();
    StepFrames(1);

    button.Click();
    EXPECT_EQ(clicks, 1) << "the button's own handlers run as usual";
    EXPECT_TRUE(animator.GetBool(UIAnimatedButton::kPressedParameter));
    StepSeconds(0.5);
    button.Click();
    EXPECT_FALSE(animator.GetBool(UIAnimatedButton::kPressedParameter)) << "cut off: released first";
    StepFrames(1);
    EXPECT_TRUE(animator.GetBool(UIAnimatedButton::kPressedParameter));
    StepSeconds(0.8);
    EXPECT_TRUE(animated.IsBlockInput()) << "held for the full time after the second click";
    StepSeconds(0.15);
    EXPECT_FALSE(animator.GetBool(UIAnimatedButton::kPressedParameter));
    EXPECT_FALSE(animated.IsBlockInput());
}

}  // namespace
