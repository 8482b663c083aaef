/*
 * Checks the spring that moves an object to a local position, in real time and in scaled time.
 * Begin attaches the spring and starts it, and stepping frames does the rest. The time scale is
 * set to 0 to tell the two clocks apart.
 */
#include "engine/ui/SpringPosition.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

using SpringPositionTest = engine::testing::EngineFixture;

TEST_F(SpringPositionTest, ArrivesExactlyInRealTimeAndReportsOnce) {
    GameObject& object = GameObject::Create("card");
    int finished = 0;
    SpringPosition& spring = SpringPosition::Begin(object, {0, 100, 0}, 80);
    spring.SetOnFinished([&] {
        EXPECT_EQ(SpringPosition::GetCurrent(), &spring);
        ++finished;
    });
    Time::SetTimeScale(0);
    StepFrames(1);
    EXPECT_NEAR(object.GetTransform().GetLocalPosition().y, 75.7678f, 1e-3);
    // At strength 80 a way of 100 units takes five frames, so some of these run after the arrival
    // and would show a second report.
    StepFrames(10);
    EXPECT_EQ(object.GetTransform().GetLocalPosition().y, 100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(spring.IsEnabled());
}

TEST_F(SpringPositionTest, InScaledTimeItWaitsWhileTheGameIsPaused) {
    GameObject& object = GameObject::Create("card");
    SpringPosition& spring = SpringPosition::Begin(object, {0, 100, 0}, 80);
    // Set before any frame runs, so the spring does not take a single step in real time.
    spring.SetIgnoreTimeScale(false);
    Time::SetTimeScale(0);
    StepFrames(5);
    // Exactly 0: the pause must not let even a small step through.
    EXPECT_EQ(object.GetTransform().GetLocalPosition().y, 0);
    Time::SetTimeScale(1);
    StepFrames(10);
    EXPECT_EQ(object.GetTransform().GetLocalPosition().y, 100);
}

}  // namespace
}  // namespace engine::ui
