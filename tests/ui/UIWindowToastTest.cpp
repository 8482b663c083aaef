/*
 * Checks the size and the lifetime of toast windows. The first test calls the fitting function
 * directly with printed widths around the limit, while the other two open real windows and step
 * time through the fixture to see when they fade and vanish.
 */
#include "ui/UIWindowToastBase.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/support/UIFixture.h"

namespace {

using UIWindowToastTest = engine::testing::UIFixture;

TEST_F(UIWindowToastTest, AWideMessageWrapsIntoLinesOfTheWidestLine) {
    struct Case {
        float printed;
        int lineHeight;
        std::optional<engine::Vector2> box;
    };
    // With a limit of 600, a width of 1500 needs three lines, so the box is 600 by 3 * 50 = 150.
    // Exactly 600 still fits on one line and gives no box, while 601 spills into a second: 2 * 65
    // = 130.
    const Case cases[] = {
        {1500, 50, engine::Vector2{600, 150}},
        {600, 50, std::nullopt},
        {601, 65, engine::Vector2{600, 130}},
        {0, 50, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        const auto box = UIWindowToastBase::FitMessage(c.printed, 600, c.lineHeight);
        ASSERT_EQ(box.has_value(), c.box.has_value());
        if (box) {
            EXPECT_FLOAT_EQ(box->x, c.box->x);
            EXPECT_FLOAT_EQ(box->y, c.box->y);
        }
    }
}

TEST_F(UIWindowToastTest, ASecondToastReplacesTheFirstAndStartsItsTimeOver) {
    UIWindowToast* first = UIWindowToast::Open("first", 1);
    ASSERT_NE(first, nullptr);
    const engine::Ref<UIWindowToast> toast(first);
    StepSeconds(0.8);
    EXPECT_EQ(UIWindowToast::Open("second", 1), first) << "one toast window";
    EXPECT_EQ(first->GetLabel()->GetText(), "second");
    EXPECT_FLOAT_EQ(first->GetLabel()->GetColor().a, 1) << "shown whole again";
    // This is 1.7 s after the first opening but only 0.9 s after the second, so the window is
    // alive only if its time was restarted.
    StepSeconds(0.9);
    EXPECT_TRUE(first->GetGameObject().IsActiveSelf());
    EXPECT_LT(first->GetLabel()->GetColor().a, 1) << "fading out at its end";
    StepSeconds(0.2);
    EXPECT_FALSE(toast) << "closed and destroyed after its own second";
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowToast>(false), nullptr);
}

TEST_F(UIWindowToastTest, TheSystemToastWaitsItsStartDelayAndUsesTheScreenWidth) {
    UIWindowSystemToast* toast = UIWindowSystemToast::Open("notice", 0.5f, 1);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->mMaxSizeX, engine::Screen::Width() - 100);
    EXPECT_EQ(toast->mHeihtSize, 65);
    // Delay and showing time add up to 1.5 s: the window must still be there at 1.4 s and be gone
    // at 1.6 s.
    StepSeconds(1.4);
    EXPECT_TRUE(toast->GetGameObject().IsActiveSelf());
    StepSeconds(0.2);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowSystemToast>(true), nullptr);
}

}  // namespace
