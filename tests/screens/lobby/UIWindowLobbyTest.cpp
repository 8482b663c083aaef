#include "screens/lobby/UIWindowLobby.h"

#include <gtest/gtest.h>

#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/UIWindowCheckWalletPopup.h"
#include "shell/UserDeviceMemory.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

class UIWindowLobbyTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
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

}  // namespace
