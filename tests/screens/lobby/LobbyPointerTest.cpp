// The lobby screens driven by the mouse at the screen points their controls are drawn at.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowSettingPopup.h"
#include "services/GameGraphicQualityManager.h"
#include "services/VibrationManager.h"
#include "shell/TutorialManager.h"
#include "shell/UserManager.h"
#include "tests/ui/UIPointerFixture.h"
#include "ui/UIManager.h"

namespace {

// Opens the lobby windows and works them through injected mouse input, so a control passes only if
// it is hit where it stands. What a click did is read back from the managers and from the list of
// open windows.
class LobbyPointerTest : public uitest::UIPointerFixture {
protected:
    void SetUp() override {
        UIPointerFixture::SetUp();
        RegisterLobbyScreens();
        // A player past the first tutorials: no overlay covers the lobby.
        const std::vector<int32_t> tutorialsDone{1, 2};
        TutorialManager::Instance().SetCompleteData(&tutorialsDone);
    }
    void TearDown() override {
        UIPointerFixture::TearDown();
        UserManager::DestroyInstanceForTests();
        TutorialManager::DestroyInstanceForTests();
    }

    // A press and release of the left button over the centre of the window's part (mouse y counts up).
    void ClickOn(const UIBaseWindow& window, const char* path) {
        const engine::Transform* part = window.GetGameObject().GetTransform().Find(path);
        // A failed assertion here leaves only ClickOn; the test that called it goes on to its next
        // line.
        ASSERT_NE(part, nullptr) << path;
        const engine::Vector3 at = part->GetPosition();
        // World positions count from the middle of the screen and the mouse from its lower left
        // corner, so half the screen is added. On a screen of 720 by 1280, a part at (100, -200)
        // is clicked at (460, 440).
        engine::Input::InjectMousePosition({static_cast<float>(engine::Screen::Width()) / 2 + at.x,
                                            static_cast<float>(engine::Screen::Height()) / 2 + at.y});
        StepFrames(1);
        // Move, press and release each get a frame of their own, so the UI sees the pointer
        // arrive, go down and come up as separate states. Injected within one frame, the press
        // would be overwritten by the release.
        engine::Input::InjectMouseButton(0, true);
        StepFrames(1);
        engine::Input::InjectMouseButton(0, false);
        StepFrames(1);
    }
};

TEST_F(LobbyPointerTest, TheTopBarsSettingsOpenThePopupAndItsChoicesTakeTheMouse) {
    UIBaseWindow* lobby = UIManager::Instance().OpenModalWindow(UIWindowLobby::kWindowName);
    ASSERT_NE(lobby, nullptr);
    ClickOn(*lobby, "MenuTop/Option");
    auto* popup = UIManager::Instance().FindUIWindow<UIWindowSettingPopup>(true);
    ASSERT_NE(popup, nullptr);
    // Vibration must start switched on, or the check after the click on Off would prove nothing.
    ASSERT_TRUE(VibrationManager::Instance()->IsVibrate());

    ClickOn(*popup, "Table/Vibration/Off/Off");
    EXPECT_FALSE(VibrationManager::Instance()->IsVibrate());
    ClickOn(*popup, "Table/Quality/Quality0/Off");
    EXPECT_EQ(GameGraphicQualityManager::Instance()->GetGameGraphicQuality(), GameQualityOptionType::LOW);

    ClickOn(*popup, "Close");
    StepFrames(1);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowSettingPopup>(true), nullptr);
    EXPECT_NE(UIManager::Instance().FindUIWindow<UIWindowLobby>(true), nullptr);
}

}  // namespace
