/*
 * Steps the full-screen fade through its states and checks the screen's alpha, the callbacks and
 * whether the fade window is open. Fades run in real time and the pause of FadeInOut in game time,
 * so the tests change the time scale to tell the two apart.
 */
#include "ui/UIFade.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/UIFixture.h"

namespace {

class UIFadeTest : public engine::testing::UIFixture {
protected:
    // The time scale is global and these tests set it to 0; left there, it would stop game time
    // for whatever runs next.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        UIFixture::TearDown();
    }

    // Searching with false also finds a closed window, which is needed after a fade-in has closed
    // it. The result is not checked for null, so a fade must have been started first.
    static float ScreenAlpha() {
        const auto* window = UIManager::Instance().FindUIWindow<UIWindowFade>(false);
        return window->GetGameObject().GetChild(0)->GetComponent<engine::ui::Widget>()->GetAlpha();
    }
};

TEST_F(UIFadeTest, FadeOutRunsInRealTimeAndLeavesTheScreenDark) {
    EXPECT_FALSE(UIFade::IsFadeStateEnd(Fade::Out)) << "no fade window yet";
    int calls = 0;
    engine::Time::SetTimeScale(0);
    // The two lengths add up to 0.75 s: no callback yet at 0.7 s, one at 0.8 s.
    UIFade::FadeOut([&calls] { ++calls; }, 0.5f, 0.25f);
    EXPECT_FALSE(UIFade::IsFadeStateEnd(Fade::Out));
    StepSeconds(0.7);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(UIFade::IsFadeStateEnd(Fade::Out));
    EXPECT_FLOAT_EQ(ScreenAlpha(), 1);

    UIFade::FadeIn(0.1f, 0);
    StepSeconds(0.2);
    EXPECT_TRUE(UIFade::IsFadeStateEnd(Fade::None));
    EXPECT_FLOAT_EQ(ScreenAlpha(), 0);
    EXPECT_FALSE(UIManager::Instance().FindUIWindow<UIWindowFade>(true)) << "closed after the fade-in";
    EXPECT_EQ(calls, 1);
}

TEST_F(UIFadeTest, AFadeInDuringAFadeOutIsIgnored) {
    UIFade::FadeOut({}, 0.5f, 0);
    StepSeconds(0.2);
    // Arrives 0.2 s into the 0.5 s fade-out. Had it been queued instead of dropped, the screen
    // would be clear again by 0.7 s.
    UIFade::FadeIn(0.1f, 0);
    StepSeconds(0.5);
    EXPECT_TRUE(UIFade::IsFadeStateEnd(Fade::Out)) << "still dark";
    EXPECT_FLOAT_EQ(ScreenAlpha(), 1);
}

TEST_F(UIFadeTest, FadeInOutHoldsTheDarkScreenForItsPauseInGameTime) {
    struct Case {
        float timeScale;
        bool clearedAfterTwoSeconds;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        int darkCalls = 0;
        UIFade::FadeInOut([&darkCalls] { ++darkCalls; }, 0.5f, 0, 0.5f);
        StepSeconds(0.6);
        EXPECT_EQ(darkCalls, 1) << "dark after 0.5 s of real time";
        EXPECT_FLOAT_EQ(ScreenAlpha(), 1);
        // This makes 2 s in all. At scale 1 the pause runs out within that time; at scale 0 it
        // never does, and the window stays open.
        StepSeconds(1.4);
        EXPECT_EQ(UIFade::IsFadeStateEnd(Fade::None), c.clearedAfterTwoSeconds);
        EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowFade>(true) == nullptr,
                  c.clearedAfterTwoSeconds);
        engine::Time::SetTimeScale(1);
        StepSeconds(1.2);
        EXPECT_TRUE(UIFade::IsFadeStateEnd(Fade::None));
    }
}

}  // namespace
