#include "screens/lobby/UIWindowLobby.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/lobby/UIWindowBattleLog.h"
#include "screens/lobby/UIWindowCheckWalletPopup.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowNoticePopup.h"
#include "screens/lobby/UIWindowProfile.h"
#include "screens/lobby/UIWindowReady.h"
#include "shell/UserDeviceMemory.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIResource.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

class UIWindowLobbyTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RegisterCardScreens();
        RegisterProgressionScreens();
        RegisterLobbyScreens();
    }
    void TearDown() override {
        UIFixture::TearDown();
        UIManager::DestroyInstanceForTests();
        UserManager::DestroyInstanceForTests();
        GameTableManager::DestroyInstanceForTests();
    }

    static void OpenLobby() {
        ASSERT_NE(UIManager::Instance().OpenModalWindow(UIWindowLobby::kWindowName), nullptr);
    }

    bool BoardShown() {
        return UIManager::Instance().FindUIWindow<UIWindowCheckWalletPopup>(true) != nullptr;
    }
};

TEST_F(UIWindowLobbyTest, TheDaysBoardFollowsTheOpeningAfterItsDelay) {
    OpenLobby();
    StepSeconds(UIWindowLobby::kBoardDelaySeconds - 0.1);
    EXPECT_FALSE(BoardShown());
    StepSeconds(0.2);
    EXPECT_TRUE(BoardShown()) << "a player without a wallet is asked to check it";
}

TEST_F(UIWindowLobbyTest, AnUnfinishedOnlineMatchIsReportedInsteadOfTheBoard) {
    UserDeviceMemory(UserManager::Instance().GetUserKey()).WriteLastPVPRoomID(7);
    OpenLobby();
    const auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDescription(), GameTableManager::GetText(UserManager::kCrashedGameTextId));

    StepSeconds(UIWindowLobby::kBoardDelaySeconds + 0.5);
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(UserDeviceMemory(UserManager::Instance().GetUserKey()).ReadLastPVPRoomID(), "0")
        << "the room is reported once";
}

TEST_F(UIWindowLobbyTest, TheHeadShowsThePlayerAndTheBackKeyAsksWhetherToQuit) {
    UserManager::Instance().mUserData.mInfo.mName = "tester01";
    OpenLobby();
    const auto* lobby = UIManager::Instance().FindUIWindow<UIWindowLobby>(true);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->GetUserNameText(), "tester01");
    EXPECT_EQ(lobby->GetTierPointText(), std::to_string(UserManager::Instance().GetArenaPoint(false)));
    EXPECT_EQ(UIManager::Instance().GetTopUI(), lobby);

    UIEvent::Invoke<EventEscape>();
    const auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDescription(), GameTableManager::GetText(UIManager::kQuitDialogText));
}

TEST_F(UIWindowLobbyTest, EachLobbyTemplateBuildsItsWindowClass) {
    struct Case {
        const char* windowClass;
        bool (*builds)(const UIBaseWindow*);
    };
    const Case cases[] = {
        {UIWindowLogin::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowLogin*>(w) != nullptr; }},
        {UIWindowLobby::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowLobby*>(w) != nullptr; }},
        {UIWindowReady::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowReady*>(w) != nullptr; }},
        {UIWindowProfile::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowProfile*>(w) != nullptr; }},
        {UIWindowBattleLog::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowBattleLog*>(w) != nullptr; }},
        {UIWindowNoticePopup::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowNoticePopup*>(w) != nullptr; }},
        {UIWindowCheckWalletPopup::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowCheckWalletPopup*>(w) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowClass);
        const auto row = UIResource::GetPrefabData(c.windowClass);
        ASSERT_NE(row, nullptr);
        engine::GameObject* instance = engine::Instantiate(row->GetPath());
        ASSERT_NE(instance, nullptr);
        EXPECT_TRUE(c.builds(instance->GetComponent<UIBaseWindow>()));
    }
}

}  // namespace
