/*
 * Checks a component that switches its own object off a set time after it is shown. The tests step
 * engine time to just before and just after the limit, and look at how the timer reacts to a new
 * showing and to the time scale.
 */
#include "foundation/AutoObjectDeActive.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class AutoObjectDeActiveTest : public engine::testing::EngineFixture {};

TEST_F(AutoObjectDeActiveTest, HidesItsObjectTheSetTimeAfterEachShowing) {
    struct Case {
        float deActiveTime;  // 0: the default
        double hiddenAfter;
    };
    for (const Case& c : {Case{0, 1.5}, Case{0.5f, 0.5}}) {
        SCOPED_TRACE(c.hiddenAfter);
        GameObject& go = GameObject::Create("toast");
        // The object is inactive before the component is added, so the time can be set before the
        // first showing starts the timer.
        go.SetActive(false);
        auto& autoHide = go.AddComponent<AutoObjectDeActive>();
        if (c.deActiveTime > 0) {
            autoHide._deActiveTime = c.deActiveTime;
        }
        go.SetActive(true);
        // For the default this checks at 1.4 s and then at 1.6 s, on either side of 1.5.
        StepSeconds(c.hiddenAfter - 0.1);
        EXPECT_TRUE(go.IsActiveSelf());
        EXPECT_TRUE(autoHide._active);
        StepSeconds(0.2);
        EXPECT_FALSE(go.IsActiveSelf());
        EXPECT_FALSE(autoHide._active);
    }
}

TEST_F(AutoObjectDeActiveTest, ShowingAgainRestartsTheTimerFromZero) {
    GameObject& go = GameObject::Create("toast");
    go.AddComponent<AutoObjectDeActive>();
    StepSeconds(1.0);
    go.SetActive(false);
    go.SetActive(true);
    // Two seconds in all, but only one since the last showing, so the object is still visible. The
    // next step brings that to 1.6 s.
    StepSeconds(1.0);
    EXPECT_TRUE(go.IsActiveSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(go.IsActiveSelf());
}

TEST_F(AutoObjectDeActiveTest, ScaledTimeHoldsTheTimer) {
    GameObject& go = GameObject::Create("toast");
    go.AddComponent<AutoObjectDeActive>();
    engine::Time::SetTimeScale(0);
    // Twice the default time passes without any progress at scale 0; the full 1.5 s still has to
    // run afterwards.
    StepSeconds(3);
    EXPECT_TRUE(go.IsActiveSelf());
    engine::Time::SetTimeScale(1);
    StepSeconds(1.6);
    EXPECT_FALSE(go.IsActiveSelf());
}

}  // namespace
