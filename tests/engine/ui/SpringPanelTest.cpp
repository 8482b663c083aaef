/*
 * Checks the spring that carries a panel's content to a target, for several strengths. Each case
 * runs one frame to check the step, then goes on to the frame before arrival and the arrival
 * itself. The finished callback must come once, with the spring as the current one, and the spring
 * must be disabled afterwards.
 */
#include "engine/ui/SpringPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

struct SpringCase {
    float strength;
    float afterOneFrame;  // of a 100-unit way, at 1/60 s (17 whole milliseconds) a frame
    int framesToRest;
};

class SpringPanelTest : public engine::testing::EngineFixture,
                        public ::testing::WithParamInterface<SpringCase> {};

TEST_P(SpringPanelTest, StepsByTheMillisecondSpringAndSnapsOnceWithinATenth) {
    const SpringCase& spring = GetParam();
    GameObject& object = GameObject::Create("content");
    Panel& panel = object.AddComponent<Panel>();
    object.AddComponent<ScrollView>();
    int finished = 0;
    SpringPanel* currentInCallback = nullptr;
    SpringPanel& panelSpring = SpringPanel::Begin(object, {100, 0, 0}, spring.strength);
    panelSpring.SetOnFinished([&] {
        ++finished;
        currentInCallback = SpringPanel::GetCurrent();
    });
    Time::SetTimeScale(0);  // real time: the spring does not pause with the game

    StepFrames(1);
    EXPECT_NEAR(object.GetTransform().GetLocalPosition().x, spring.afterOneFrame, 1e-3);
    // The content moves, the clip the other way, so the view stays put.
    EXPECT_NEAR(panel.GetClipOffset().x, -spring.afterOneFrame, 1e-3);

    // One frame has already run, so framesToRest - 2 more stop just short of the arrival. The case
    // that arrives in its first frame skips this, as the count would be negative.
    if (spring.framesToRest > 1) {
        StepFrames(spring.framesToRest - 2);
        EXPECT_EQ(finished, 0);
        StepFrames(1);
    }
    // An exact comparison: the last step puts the content on the target instead of just near it.
    EXPECT_EQ(object.GetTransform().GetLocalPosition().x, 100);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(currentInCallback, &panelSpring);
    EXPECT_EQ(SpringPanel::GetCurrent(), nullptr);
    EXPECT_FALSE(panelSpring.IsEnabled());
    StepFrames(3);
    EXPECT_EQ(finished, 1);
}

// Each millisecond closes strength / 1000 of the remaining way. At 80 one frame leaves 0.92^17 =
// 0.2423 of it, so 75.7678 of 100 units are done; four frames leave about 0.34 units and the fifth
// about 0.08, which is within a tenth. At 1000 the first millisecond covers everything.
INSTANTIATE_TEST_SUITE_P(Strengths, SpringPanelTest,
                         ::testing::Values(SpringCase{8, 12.7635f, 51}, SpringCase{10, 15.7057f, 41},
                                           SpringCase{80, 75.7678f, 5}, SpringCase{1000, 100, 1}));

}  // namespace
}  // namespace engine::ui
