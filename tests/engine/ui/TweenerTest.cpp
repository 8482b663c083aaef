/*
 * Runs tweeners frame by frame and checks the values they write to widgets, panels and transforms,
 * together with their finish handlers. Sixty stepped frames make one second, so with a one-second
 * duration a frame moves the linear factor by 1/60. The fixture's own fade serves the playback
 * tests, while the timing and value tests build further objects beside it.
 */
#include "engine/ui/Tweener.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

using ::testing::ElementsAre;

// A one-second fade of a widget from 0 to 1, shown at its start.
class TweenerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject& object = GameObject::Create("fade");
        widget = &object.AddComponent<Widget>();
        tween = &object.AddComponent<TweenAlpha>();
        tween->from = 0;
        tween->to = 1;
        tween->SetDuration(1);
        // Records whether the tweener was current during the call, so comparing finishes checks
        // both the number of calls and GetCurrent.
        tween->AddOnFinished([this] {
            finishes.push_back(Tweener::GetCurrent() == tween ? "finished" : "finished without current");
        });
    }

    Widget* widget = nullptr;
    TweenAlpha* tween = nullptr;
    std::vector<std::string> finishes;
};

// One row of the timing table: setUp alters a fresh fade, which then runs for frames at timeScale
// and must show alpha.
struct TimingCase {
    const char* name;
    std::function<void(Tweener&)> setUp;
    float timeScale;
    int frames;
    float alpha;
};

TEST_F(TweenerTest, FactorFollowsStyleMethodDelayAndClock) {
    // Loop keeps the fraction, so 75 frames give 1.25 and then 0.25; ping-pong folds 1.25 back to
    // 0.75, and 135 frames give 2.25 and again 0.25. The eases follow sine curves: ease in at 0.5
    // is 1 - sin(pi / 4) = 0.29289, and ease in-out at 0.25 is (1 - cos(pi / 4)) / 2 = 0.14645.
    const TimingCase cases[] = {
        {"linear halfway", [](Tweener&) {}, 1, 30, 0.5f},
        {"linear past the end", [](Tweener&) {}, 1, 90, 1},
        {"delay holds the start", [](Tweener& t) { t.SetDelay(0.5f); }, 1, 30, 0},
        {"delay then halfway", [](Tweener& t) { t.SetDelay(0.5f); }, 1, 60, 0.5f},
        {"loop restarts", [](Tweener& t) { t.SetStyle(Tweener::Style::Loop); }, 1, 75, 0.25f},
        {"ping-pong comes back", [](Tweener& t) { t.SetStyle(Tweener::Style::PingPong); }, 1, 75, 0.75f},
        {"ping-pong goes out again", [](Tweener& t) { t.SetStyle(Tweener::Style::PingPong); }, 1, 135, 0.25f},
        {"ease in", [](Tweener& t) { t.SetMethod(Tweener::Method::EaseIn); }, 1, 30, 0.29289f},
        {"ease out", [](Tweener& t) { t.SetMethod(Tweener::Method::EaseOut); }, 1, 30, 0.70711f},
        {"ease in-out", [](Tweener& t) { t.SetMethod(Tweener::Method::EaseInOut); }, 1, 15, 0.14645f},
        {"curve replaces the method",
         [](Tweener& t) {
             t.SetMethod(Tweener::Method::EaseOut);
             // The curve gets the linear 0.5 and returns 0.25; the ease-out set before it has no
             // part in the result.
             t.SetAnimationCurve([](float f) { return f * f; });
         },
         1, 30, 0.25f},
        {"duration zero ends at the first step", [](Tweener& t) { t.SetDuration(0); }, 1, 1, 1},
        {"real time plays while paused", [](Tweener&) {}, 0, 30, 0.5f},
        {"real time ignores a fast clock", [](Tweener&) {}, 2, 15, 0.25f},
        {"game time stops while paused", [](Tweener& t) { t.SetIgnoreTimeScale(false); }, 0, 30, 0},
        {"game time follows a fast clock", [](Tweener& t) { t.SetIgnoreTimeScale(false); }, 2, 15, 0.5f},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = GameObject::Create(c.name);
        auto& target = object.AddComponent<Widget>();
        auto& fade = object.AddComponent<TweenAlpha>();
        fade.from = 0;
        fade.to = 1;
        c.setUp(fade);
        // Starts over with the case's settings. The duration stays at its default of one second
        // unless setUp changes it.
        fade.ResetToBeginning();
        Time::SetTimeScale(c.timeScale);
        StepFrames(c.frames);
        // Put back so that the next case is set up at normal speed.
        Time::SetTimeScale(1);
        EXPECT_NEAR(target.GetAlpha(), c.alpha, 1e-4f);
        Destroy(&object);
    }
}

TEST_F(TweenerTest, OncePlayFinishesOnceWithItselfCurrentAndSwitchesOff) {
    StepFrames(59);
    EXPECT_TRUE(finishes.empty());
    StepFrames(1);
    EXPECT_EQ(widget->GetAlpha(), 1);
    // A further second must not add another finish, as the tweener has switched itself off.
    StepFrames(60);
    EXPECT_THAT(finishes, ElementsAre("finished"));
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(Tweener::GetCurrent(), nullptr);
}

TEST_F(TweenerTest, RestartAndReversePlaysKeepTheirFinishHandlers) {
    StepFrames(60);
    tween->ResetToBeginning();
    // The reset writes the start value at once, without waiting for a frame.
    EXPECT_EQ(widget->GetAlpha(), 0);
    tween->PlayForward();
    StepFrames(30);
    EXPECT_NEAR(widget->GetAlpha(), 0.5f, 1e-4f);
    StepFrames(30);
    tween->PlayReverse();
    // A quarter of the way back from 1 gives 0.75, and the other 45 frames reach 0 for the third
    // finish.
    StepFrames(15);
    EXPECT_NEAR(widget->GetAlpha(), 0.75f, 1e-4f);
    StepFrames(45);
    EXPECT_EQ(widget->GetAlpha(), 0);
    EXPECT_THAT(finishes, ElementsAre("finished", "finished", "finished"));

    // Playing towards the end it already stands at still finishes, so a closing window always hears back.
    tween->PlayReverse();
    StepFrames(1);
    EXPECT_EQ(finishes.size(), 4u);
}

TEST_F(TweenerTest, EndlessStylesNeverFinishAndPlayBackwardsForEver) {
    tween->SetStyle(Tweener::Style::Loop);
    // Ten whole cycles, which bring the factor back to 0.
    StepFrames(600);
    tween->PlayReverse();
    StepFrames(15);  // from 0 of the current cycle back round to 3/4
    EXPECT_NEAR(widget->GetAlpha(), 0.75f, 1e-4f);
    StepFrames(600);
    EXPECT_NEAR(widget->GetAlpha(), 0.75f, 1e-4f);
    EXPECT_TRUE(finishes.empty());
    EXPECT_TRUE(tween->IsEnabled());
}

TEST_F(TweenerTest, FinishHandlerMayPlayTheTweenerAgain) {
    // Replaces the fixture's handler instead of adding to it, hence two entries at the end and not
    // four. Without the size check each finish would start another play.
    tween->SetOnFinished([this] {
        finishes.push_back("finished");
        if (finishes.size() == 1) {
            Tweener::GetCurrent()->PlayReverse();
        }
    });
    // Sixty frames forward and sixty back. The replay started in the handler has to survive the
    // switching off that ends a single play.
    StepFrames(120);
    EXPECT_EQ(widget->GetAlpha(), 0);
    EXPECT_THAT(finishes, ElementsAre("finished", "finished"));
}

TEST_F(TweenerTest, ValueTweensReachTheirTargetsAndTakeCurrentValues) {
    GameObject& object = GameObject::Create("targets");
    auto& panel = object.AddComponent<Panel>();
    auto& panelFade = object.AddComponent<TweenAlpha>();
    // The start is left at its default of 1, so halfway to 0 is 0.5.
    panelFade.to = 0;
    auto& scale = object.AddComponent<TweenScale>();
    scale.to = {2, 3, 1};
    GameObject& tinted = GameObject::Create("tinted");
    auto& tintedWidget = tinted.AddComponent<Widget>();
    auto& color = tinted.AddComponent<TweenColor>();
    color.from = Color::Black();
    color.to = {1, 0.5f, 0, 0};
    StepFrames(30);
    EXPECT_NEAR(panel.GetAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().GetLocalScale().y, 2, 1e-4f);
    const Color halfway = tintedWidget.GetColor();
    EXPECT_NEAR(halfway.r, 0.5f, 1e-4f);
    EXPECT_NEAR(halfway.g, 0.25f, 1e-4f);
    EXPECT_NEAR(halfway.a, 0.5f, 1e-4f);

    // Both copy the value shown at this moment: the scale is halfway from (1, 1, 1) to (2, 3, 1),
    // which is (1.5, 2, 1).
    scale.SetStartToCurrentValue();
    color.SetEndToCurrentValue();
    EXPECT_EQ(scale.from, (Vector3{1.5f, 2, 1}));
    EXPECT_EQ(color.to, halfway);

    // Without a target the value reads as nothing and writing it is harmless.
    auto& lone = GameObject::Create("lone").AddComponent<TweenAlpha>();
    lone.SetValue(0.3f);
    EXPECT_EQ(lone.GetValue(), 0);
}

}  // namespace
}  // namespace engine::ui
