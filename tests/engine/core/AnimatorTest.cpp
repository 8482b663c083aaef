/*
 * Drives an animator by hand-stepped frames and checks which state it reaches and which messages
 * it calls on a component of the same object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Window : public Behaviour {
public:
    void Awake() override {
        RegisterMessage("InActive", [this] { mCalls.push_back("InActive"); });
        // The number given to AddEvent arrives as the argument, so 7 is recorded as "Effect 7".
        RegisterMessage("Effect", [this](int id) { mCalls.push_back("Effect " + std::to_string(id)); });
    }
    std::vector<std::string> mCalls;
};

class AnimatorTest : public testing::EngineFixture {};

TEST_F(AnimatorTest, ParametersDriveTransitionsAndEventsCallMessagesAfterTheirTime) {
    GameObject& object = GameObject::Create("window");
    Window& window = object.AddComponent<Window>();
    Animator& animator = object.AddComponent<Animator>();
    std::vector<std::string> entered;
    // Set before Play, so that entering the first state is recorded too.
    animator.SetStateEnteredCallback([&](std::string_view state) { entered.emplace_back(state); });
    animator.AddTransition("", "hide", {Animator::Condition::Kind::BoolIs, "on", 0});
    animator.AddTransition("hide", "show", {Animator::Condition::Kind::BoolIs, "on", 1});
    animator.AddTransition("show", "pressed", {Animator::Condition::Kind::Trigger, "Pressed", 0});
    animator.AddEvent("show", "Effect", 0, 7);
    animator.AddEvent("hide", "InActive", 0.5f);
    animator.Play("show");
    // An event at time 0 fires within Play, before a frame has been stepped.
    EXPECT_THAT(window.mCalls, ElementsAre("Effect 7"));

    animator.SetBool("on", false);
    StepFrames(1);
    EXPECT_EQ(animator.GetCurrentState(), "hide");
    // At 60 frames a second, 0.5 s is 30 frames. They count from the frame that entered the state,
    // so 29 more are one too few.
    StepFrames(29);
    EXPECT_THAT(window.mCalls, ElementsAre("Effect 7"));
    StepFrames(1);
    EXPECT_THAT(window.mCalls, ElementsAre("Effect 7", "InActive"));

    animator.SetBool("on", true);
    // The trigger only leads out of "show", so it stays set until the bool has brought the
    // animator there. Taking the transition clears it.
    animator.SetTrigger("Pressed");
    StepFrames(2);
    EXPECT_EQ(animator.GetCurrentState(), "pressed");
    EXPECT_FALSE(animator.IsTriggerSet("Pressed"));
    EXPECT_THAT(entered, ElementsAre("show", "hide", "show", "pressed"));
    EXPECT_EQ(animator.GetInteger("unset"), 0);
}

}  // namespace
}  // namespace engine
