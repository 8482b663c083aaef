/*
 * Runs one press scenario against each animation and the button type it listens to. A click sets
 * the animator's pressed parameter and blocks input; a second click during the hold drops the
 * parameter for a frame, then starts a full hold again.
 */
#include "ui/UIAnimatedButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "ui/UIVkAnimatedButton.h"

namespace {

// The parameter receives a whole Pairing, not an animation class; the test body takes both types
// out of it.
template <class Animated>
class UIAnimatedButtonTest : public engine::testing::EngineFixture {};

// Each press animation with the button it follows.
template <class Animated, class ButtonType>
struct Pairing {
    using AnimatedType = Animated;
    using Button = ButtonType;
};
using Pairings = ::testing::Types<Pairing<UIAnimatedButton, engine::ui::Button>,
                                  Pairing<UIVkAnimatedButton, UICustomButton>>;
// A new entry in Pairings runs the same test, provided its animation has kHoldSeconds,
// kPressedParameter and IsBlockInput.
TYPED_TEST_SUITE(UIAnimatedButtonTest, Pairings);

TYPED_TEST(UIAnimatedButtonTest, AClickDuringThePressReleasesForAFrameAndHoldsAgain) {
    using Animated = typename TypeParam::AnimatedType;
    constexpr float kHold = Animated::kHoldSeconds;
    const char* parameter = Animated::kPressedParameter;
    engine::GameObject& object = engine::GameObject::Create("Button");
    auto& button = object.AddComponent<typename TypeParam::Button>();
    auto& animator = object.AddComponent<engine::Animator>();
    int clicks = 0;
    button.GetOnClick().push_back([&clicks] { ++clicks; });
    auto& animated = object.AddComponent<Animated>();
    this->StepFrames(1);

    button.Click();
    EXPECT_EQ(clicks, 1) << "the button's own handlers run as usual";
    EXPECT_TRUE(animator.GetBool(parameter));
    this->StepSeconds(kHold / 2);
    button.Click();
    EXPECT_FALSE(animator.GetBool(parameter)) << "cut off: released first";
    this->StepFrames(1);
    EXPECT_TRUE(animator.GetBool(parameter));
    // Counted from the first click, the hold would have ended kHold / 2 after the second. This
    // step stops 0.05 s short of a full hold and the next one passes its end.
    this->StepSeconds(kHold - 0.05f);
    EXPECT_TRUE(animated.IsBlockInput()) << "held for the full time after the second click";
    this->StepSeconds(0.1);
    EXPECT_FALSE(animator.GetBool(parameter));
    EXPECT_FALSE(animated.IsBlockInput());
}

}  // namespace
