/*
 * Follows the loading window through its static functions, which find the current window
 * themselves and so can be called at any time. The first test walks its life from before Show to
 * destruction, and the second checks how text and bar react to file counts and fractions. The
 * downloading flag decides whether the bar takes the given fraction directly or derives it from
 * the files.
 */
#include "ui/UIWindowLoading.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/UIFixture.h"

namespace {

using UIWindowLoadingTest = engine::testing::UIFixture;

TEST_F(UIWindowLoadingTest, OneWindowFromShowToEndWhichRunsOnce) {
    // Without a window these calls do nothing; in particular they must not create one.
    UIWindowLoading::End();
    UIWindowLoading::SetDownloadCount(1, 2);
    EXPECT_EQ(UIWindowLoading::Find(), nullptr) << "nothing before Show";

    UIWindowLoading::Show();
    UIWindowLoading* window = UIWindowLoading::Find();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsLoadingGroupShown());
    EXPECT_FALSE(window->IsProgressGroupShown());
    UIWindowLoading::SetProgressGroupShow();
    EXPECT_TRUE(window->IsProgressGroupShown());
    EXPECT_FALSE(window->IsLoadingGroupShown());
    UIWindowLoading::Show();
    EXPECT_EQ(UIWindowLoading::Find(), window) << "shown again, not opened twice";
    EXPECT_TRUE(window->IsLoadingGroupShown());

    const engine::Ref<UIWindowLoading> kept(window);
    UIWindowLoading::End();
    // The second End finds no window and has no effect.
    UIWindowLoading::End();
    EXPECT_EQ(UIWindowLoading::Find(), nullptr);
    StepFrames(1);
    // Find gives null straight after End, but the object itself goes a frame later. The Ref turns
    // false once its target is destroyed, which a plain pointer could not show.
    EXPECT_FALSE(kept) << "destroyed once it closed";
}

TEST_F(UIWindowLoadingTest, TheDownloadTextAndTheBarFollowTheFilesUnlessDownloading) {
    UIWindowLoading::Show();
    const UIWindowLoading* window = UIWindowLoading::Find();
    UIWindowLoading::SetDownloading(true);
    // With no file finished yet, the text carries no counter.
    UIWindowLoading::SetDownloadCount(0, 12);
    EXPECT_EQ(window->GetPatchText(), GameTableManager::GetText(UIWindowLoading::kDownloadingText));
    UIWindowLoading::SetDownloadCount(3, 12);
    EXPECT_EQ(window->GetPatchText(),
              GameTableManager::GetText(UIWindowLoading::kDownloadingText) + "(3/12)");
    UIWindowLoading::SetProgress(0.9f);
    EXPECT_FLOAT_EQ(window->GetProgress(), 0.9f);
    const auto* bar = window->GetGameObject().GetComponentInChildren<engine::ui::ProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.9f) << "the bar shows the download's fraction";

    UIWindowLoading::SetDownloading(false);
    UIWindowLoading::SetDownloadCount(3, 12);
    EXPECT_EQ(window->GetPatchText(), GameTableManager::GetText(UIWindowLoading::kLoadingText));
    UIWindowLoading::SetProgress(0.9f);
    // Outside a download the 0.9 is ignored and the files decide: 3 / 12 = 0.25.
    EXPECT_FLOAT_EQ(window->GetProgress(), 0.25f);
    UIWindowLoading::SetSyncProgress(0.5f);
    // The file in progress adds its own fraction: (3 + 0.5) / 12 = 0.2917.
    EXPECT_NEAR(window->GetProgress(), 0.2917f, 1e-4);
    EXPECT_NEAR(bar->GetValue(), 0.2917f, 1e-4);
    // A total of zero files must give 0 and not a division by zero.
    UIWindowLoading::SetDownloadProgress2(0, 0, 0.5f);
    EXPECT_FLOAT_EQ(window->GetProgress(), 0) << "no files to count";
}

}  // namespace
