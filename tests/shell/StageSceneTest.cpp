/*
 * Enters the stage scene from the login scene and checks what the play mode changes about it. The
 * loading tests give the battle driver a view that notes when it is told to close the loading
 * window, and compare that with the game time at which the change was requested. The replay test
 * reads the player state left behind by entering. Play mode and configuration live in singletons,
 * so they are set before ChangeScene and put back afterwards.
 */
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "battle/BattleStageManager.h"
#include "battle/IBattleStageView.h"
#include "engine/core/Time.h"
#include "shell/StageScene.h"
#include "shell/UserManager.h"
#include "tables/FEConfiguration.h"
#include "tables/GameTableManager.h"
#include "tests/shell/ShellSceneFixture.h"
#include "ui/UIWindowSceneLoading.h"

namespace {

// Notes the game time at which the battle driver closes the loading window.
class LoadingCloseView final : public IBattleStageView {
public:
    explicit LoadingCloseView(std::shared_ptr<std::optional<float>> closedAt)
        : mClosedAt(std::move(closedAt)) {}
    void EndSceneLoading() override { *mClosedAt = engine::Time::GameTime(); }

private:
    // Shared with the test, because the view itself is handed over to BattleStageManager. It stays
    // empty until the close, so "never closed" differs from a close at time 0.
    std::shared_ptr<std::optional<float>> mClosedAt;
};

struct LoadingCloseCase {
    StageModeType mode;
    int minLoadingSeconds;
    // Seconds from the start of the enter routine to the close; none when the battle driver does not close.
    std::optional<float> closesAfter;
};

class StageSceneLoadingTest : public shell_test::ShellSceneFixture,
                              public ::testing::WithParamInterface<LoadingCloseCase> {
protected:
    // Runs even when an ASSERT leaves the test early, so the mode and the configuration do not
    // reach the next test.
    void TearDown() override {
        GameTableManager::Instance().SetContentsConf(std::nullopt);
        UserManager::Instance().mCurrentPlayStageMode = StageModeType::PVE;
        ShellSceneFixture::TearDown();
    }
};

TEST_P(StageSceneLoadingTest, OfflineBattlesKeepTheLoadingWindowForTheMinimumLoadingTime) {
    GameSceneManager& root = StartInLogin();
    FEConfiguration conf;
    conf.gameLoadingMinTime = GetParam().minLoadingSeconds;
    GameTableManager::Instance().SetContentsConf(conf);
    UserManager::Instance().mCurrentPlayStageMode = GetParam().mode;
    auto closedAt = std::make_shared<std::optional<float>>();
    BattleStageManager::Instance()->SetStageView(std::make_unique<LoadingCloseView>(closedAt));

    const float enterStart = engine::Time::GameTime();
    // "none": no engine scene load, so the battle driver with its recording view stays.
    root.ChangeScene(GameSceneType::StageScene, StageData{0, "login_bgm", "none"});
    // Waits for the scene type alone: the loading window has to be seen while the scene is still
    // loading, before it settles.
    ASSERT_TRUE(StepUntilFrame([&] { return root.GetCurSceneType() == GameSceneType::StageScene; }));
    EXPECT_NE(UIWindowSceneLoading::Find(), nullptr);
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::StageScene));
    // Three more seconds outlast the longest minimum of 2, so a slot that is still empty means no
    // close at all and not a late one.
    StepSeconds(3);

    if (!GetParam().closesAfter) {
        EXPECT_FALSE(closedAt->has_value()) << "a network game waits for both players";
        return;
    }
    ASSERT_TRUE(closedAt->has_value());
    // With a minimum of 2, a start at 10.0 and a close at 12.03 give 2.03, within 0.1 of the
    // expected 2.0.
    EXPECT_NEAR(**closedAt - enterStart, *GetParam().closesAfter, 0.1f);
}

// Entering takes the 0.5-second lead of the loading window and a few frames of loading.
INSTANTIATE_TEST_SUITE_P(Modes, StageSceneLoadingTest,
                         ::testing::Values(LoadingCloseCase{StageModeType::PVE, 2, 2.0f},
                                           LoadingCloseCase{StageModeType::PVE, 0, 0.55f},
                                           LoadingCloseCase{StageModeType::PVP, 2, std::nullopt}));

class StageSceneTest : public shell_test::ShellSceneFixture {};

TEST_F(StageSceneTest, ReplaysLeadBackToTheBattleLog) {
    GameSceneManager& root = StartInLogin();
    UserManager& user = UserManager::Instance();
    user.mCurrentPlayStageMode = StageModeType::REPLAY;
    root.ChangeScene(GameSceneType::StageScene, StageData{0, "login_bgm", "none"});
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::StageScene));
    EXPECT_EQ(user.mDrawQuickWindowUI, QuickUI::BattleLog);
    user.mCurrentPlayStageMode = StageModeType::PVE;
}

}  // namespace
