#include "ui/UIWindowLoading.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"

namespace {

using UIWindowLoadingTest = engine::testing::UIFixture;

TEST_F(UIWindowLoadingTest, ShowReopensTheSingleWindowAndEndClosesItOnce) {
    UIWindowLoading::End();  // no window yet: nothing
    EXPECT_EQ(UIWindowLoading::Find(), nullptr);

    UIWindowLoading::Show();
    UIWindowLoading* window = UIWindowLoading::Find();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(window->IsLoadingGroupShown());
    EXPECT_FALSE(window->IsProgressGroupShown());
    EXPECT_TRUE(window->IsLoadingAnimationPlaying());

    window->ShowProgressGroup(true, 4);
    EXPECT_TRUE(window->IsDownloadMode());
    EXPECT_EQ(window->GetProgressTotal(), 4);
    UIWindowLoading::End();
    EXPECT_TRUE(window->IsEnd());
    EXPECT_FALSE(window->IsDownloadMode());
    EXPECT_FALSE(window->GetGameObject().IsActiveSelf());

    UIWindowLoading::Show();
    EXPECT_EQ(UIWindowLoading::Find(), window) << "one instance";
    EXPECT_FALSE(window->IsEnd());
    EXPECT_FALSE(window->IsProgressGroupShown()) << "showing again starts over";
    EXPECT_TRUE(window->GetGameObject().IsActiveSelf());
}

}  // namespace
