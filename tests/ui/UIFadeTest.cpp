#include "ui/UIFade.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "ui/UIManager.h"

namespace {

class UIFadeTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UIManager::Instance().Initialize();
    }
};

TEST_F(UIFadeTest, FadeOutCallsBackOnceAfterItsDelayAndDuration) {
    EXPECT_FALSE(UIFade::IsFadeStateEnd(Fade::Out)) << "no fade window yet";
    int calls = 0;
    engine::Time::SetTimeScale(0);  // fades run in real time
    UIFade::FadeOut([&calls] { ++calls; }, 0.5f, 0.25f);
    EXPECT_FALSE(UIFade::IsFadeStateEnd(Fade::Out));
    StepSeconds(0.7);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(UIFade::IsFadeStateEnd(Fade::Out));
    EXPECT_FALSE(UIFade::IsFadeStateEnd(Fade::In));

    UIFade::FadeIn(0.1f, 0);
    StepSeconds(0.2);
    EXPECT_TRUE(UIFade::IsFadeStateEnd(Fade::In));
    EXPECT_EQ(calls, 1);
    engine::Time::SetTimeScale(1);
}

}  // namespace
