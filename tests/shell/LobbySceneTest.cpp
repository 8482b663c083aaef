#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/LobbyScene.h"
#include "shell/UserManager.h"
#include "tests/shell/ShellSceneFixture.h"
#include "ui/UIInfoBattleLogData.h"
#include "ui/UIWindowCallBackData.h"

namespace {

using shell_test::WindowOpenLog;

struct QuickWindowCase {
    QuickUI quick;
    std::vector<std::string> opened;
};

class LobbySceneTest : public shell_test::ShellSceneFixture,
                       public ::testing::WithParamInterface<QuickWindowCase> {};

TEST_P(LobbySceneTest, OpensTheWindowTheLastBattleAskedFor) {
    GameSceneManager& root = StartInLogin();
    UserManager& user = UserManager::Instance();
    user.mDrawQuickWindowUI = GetParam().quick;
    user.mUserData.mLastShowArenaBattleLogUSN = 77;
    user.mUserData.mArenaBattleLogDatas.lArenaBattleLog.resize(2);

    bool readyHasStageChange = false;
    int64_t shownLogUser = 0;
    std::size_t shownLogEntries = 0;
    WindowOpenLog::Get() = {};
    WindowOpenLog::Get().onOpen = [&](std::string_view name, const IUIInfoData* data) {
        if (name == shell_test::kReadyWindow) {
            const auto* callBack = dynamic_cast<const UIWindowCallBackData*>(data);
            readyHasStageChange = callBack && callBack->mCallBack;
        } else if (name == shell_test::kBattleLogWindow) {
            const auto* log = dynamic_cast<const UIInfoBattleLogData*>(data);
            ASSERT_NE(log, nullptr);
            shownLogUser = log->mShowUserKey;
            shownLogEntries = log->mArenaBattleLogDatas.lArenaBattleLog.size();
        }
    };
    root.ChangeScene(GameSceneType::LobbyScene, StageData{1, "lobby_bgm", "LobbyScene"});
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::LobbyScene));
    StepFrames(2);

    EXPECT_EQ(OpenedWindows(), GetParam().opened);
    EXPECT_EQ(user.mDrawQuickWindowUI, QuickUI::None);
    if (GetParam().quick == QuickUI::Ready) {
        EXPECT_TRUE(readyHasStageChange);
    }
    if (GetParam().quick == QuickUI::BattleLog) {
        EXPECT_EQ(shownLogUser, 77);
        EXPECT_EQ(shownLogEntries, 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(QuickWindow, LobbySceneTest,
                         ::testing::Values(QuickWindowCase{QuickUI::None, {"UIWindowLobby"}},
                                           QuickWindowCase{QuickUI::Ready, {"UIWindowReady"}},
                                           QuickWindowCase{QuickUI::BattleLog,
                                                           {"UIWindowProfile", "UIWindowBattleLog"}}));

class LobbySceneFlowTest : public shell_test::ShellSceneFixture {};

TEST_F(LobbySceneFlowTest, TheReadyWindowsCallbackStartsTheBattleAndTheBattleLeadsBackToReady) {
    GameSceneManager& root = StartInLogin();
    UserManager::Instance().mCurrentPlayStageMode = StageModeType::PVE;
    root.ChangeScene(GameSceneType::LobbyScene, StageData{1, "lobby_bgm", "LobbyScene"});
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::LobbyScene));

    LobbyScene::ChangeStageScneneCallback();
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::StageScene));
    EXPECT_EQ(root.GetCurScene()->GetStageData()->sceneName, "StageScene");
    EXPECT_EQ(UserManager::Instance().mDrawQuickWindowUI, QuickUI::Ready);

    WindowOpenLog::Get() = {};
    root.GamePlayEnd();
    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::LobbyScene));
    StepFrames(2);
    EXPECT_EQ(OpenedWindows(), std::vector<std::string>{"UIWindowReady"});
}

}  // namespace
