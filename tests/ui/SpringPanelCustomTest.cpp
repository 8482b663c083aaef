#include "ui/SpringPanelCustom.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

namespace {

struct WholeUnitCase {
    const char* what;
    float target;
    float strength;
    std::vector<float> positions;  // after each frame, 1/60 s (17 whole milliseconds) apiece
    int finishedOnFrame;
};

class SpringPanelCustomTest : public engine::testing::EngineFixture {};

// The panel moves only in whole units; a frame's step that rounds back to the start waits, and a second
// measurement of the same distance jumps to the target.
TEST_F(SpringPanelCustomTest, StepsInWholeUnitsWaitsOnASubUnitStepAndJumpsWhenItMakesNoProgress) {
    const WholeUnitCase cases[] = {
        {"one unit at strength 8: waits, then jumps", 1, 8, {0, 1, 1}, 2},
        {"within a tenth: on the target at once", 0.05f, 8, {0.05f, 0.05f}, 1},
        {"ten units at strength 100", 10, 100, {8, 10, 10}, 3},
        {"back by ten at strength 100", -10, 100, {-8, -10, -10}, 3},
    };
    for (const WholeUnitCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& object = engine::GameObject::Create("content");
        engine::ui::Panel& panel = object.AddComponent<engine::ui::Panel>();
        object.AddComponent<engine::ui::ScrollView>();
        SpringPanelCustom& custom = object.AddComponent<SpringPanelCustom>();
        custom.SetEnabled(false);
        // The toolkit's start of a spring finds the custom one on the panel.
        engine::ui::SpringPanel& spring =
            engine::ui::SpringPanel::Begin(object, {c.target, 0, 0}, c.strength);
        ASSERT_EQ(&spring, &custom);
        int finishedOnFrame = 0;
        bool currentInCallback = false;
        int frame = 0;
        spring.SetOnFinished([&] {
            finishedOnFrame = frame;
            currentInCallback = engine::ui::SpringPanel::GetCurrent() == &custom;
        });
        for (const float expected : c.positions) {
            ++frame;
            StepFrames(1);
            const float x = object.GetTransform().GetLocalPosition().x;
            EXPECT_FLOAT_EQ(x, expected) << "frame " << frame;
            EXPECT_FLOAT_EQ(panel.GetClipOffset().x, -x) << "the view stays where it is";
        }
        EXPECT_EQ(finishedOnFrame, c.finishedOnFrame);
        EXPECT_TRUE(currentInCallback);
        EXPECT_FALSE(custom.IsEnabled());
        engine::Destroy(&object);
        StepFrames(1);
    }
}

TEST_F(SpringPanelCustomTest, AWaitingFrameKeepsItsTimeForTheNextStep) {
    engine::GameObject& object = engine::GameObject::Create("content");
    SpringPanelCustom& spring = object.AddComponent<SpringPanelCustom>();
    engine::ui::SpringPanel::Begin(object, {3, 0, 0}, 8);
    StepFrames(1);  // 17 ms at strength 8 covers 0.38 of 3 units: rounds back to 0
    EXPECT_EQ(object.GetTransform().GetLocalPosition().x, 0);
    EXPECT_NEAR(spring.GetPendingSeconds(), 1.0 / 60, 1e-6);
    StepFrames(1);  // the same distance measured again: the spring gives up stepping and lands
    EXPECT_EQ(object.GetTransform().GetLocalPosition().x, 3);
    EXPECT_EQ(spring.GetPendingSeconds(), 0);

    // Started again over the same distance, it measures afresh instead of taking the first measurement for
    // no progress: it waits a frame, then lands.
    engine::ui::SpringPanel::Begin(object, {6, 0, 0}, 8);
    StepFrames(1);
    EXPECT_EQ(object.GetTransform().GetLocalPosition().x, 3);
    StepFrames(1);
    EXPECT_EQ(object.GetTransform().GetLocalPosition().x, 6);
}

}  // namespace
