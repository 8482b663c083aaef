// The lobby screens drawn by the software renderer on the portrait screen, with the real fonts.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/TtfFontBackend.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowSettingPopup.h"
#include "services/TimeManager.h"
#include "shell/TutorialManager.h"
#include "shell/UserManager.h"
#include "tests/support/TestPictures.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"

namespace {

using engine::Color;

// The templates' text colour.
constexpr Color kTextColor{0.1f, 0.1f, 0.15f, 1};

// Draws each lobby window through the software renderer and looks for its labels in the finished
// picture. SetUp puts in the fonts, a camera and a fixed player; a test then opens a window, calls
// Render once and hands the picture to GlyphPixels with labels found by LabelAt. Window, camera
// and picture must agree on one world unit per pixel for those counts to mean anything.
class LobbyPicturesTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // GlyphPixels counts rasterised glyphs, so the tests need a backend that really draws
        // letters.
        engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
        auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
        // Half the screen height as orthographic size makes one world unit one pixel: a screen
        // 1280 high gives 640, so the view spans 1280 units. GlyphPixels relies on this when it
        // adds world positions to pixel offsets.
        camera.SetOrthographicSize(static_cast<float>(engine::Screen::Height()) / 2);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor({0.3f, 0.3f, 0.3f, 1});
        RegisterLobbyScreens();
        // A player past the first tutorials: no overlay covers the lobby.
        const std::vector<int32_t> tutorialsDone{1, 2};
        TutorialManager::Instance().SetCompleteData(&tutorialsDone);

        UserManager& user = UserManager::Instance();
        user.mUserData.mInfo.mName = "tester01";
        user.mUserData.mInfo.mLoginID = "tester01";
        // Five digits, so that the gold label has to show the thousands separator: the lobby test
        // expects "12,345".
        user.mUserData.gold = 12345;
        user.mUserData.mIndicateBadgeData.mMailBadge = true;
        ArenaData& arena = user.mUserData.mArenaData;
        arena.mSeasonID = 3;
        // The server time set below is 100000, which leaves 100000 before this end, so the season
        // is still running when the lobby prints its expiry.
        arena.mSeasonEndTime = 200000;
        arena.mSeasonCalculateTime = 10;
        arena.mCurrentTierPoint = 150;
        arena.mWinCount = 30;  // past the placement games
        TimeManager::Instance()->SetRealServerTime(100000);
    }

    // The player data and tutorial state live in singletons, so both are destroyed here; otherwise
    // the name, gold and arena values of one test would still stand in the next.
    void TearDown() override {
        UIFixture::TearDown();
        engine::Fonts::SetBackend(nullptr);
        UserManager::DestroyInstanceForTests();
        TutorialManager::DestroyInstanceForTests();
    }

    // Steps two frames before drawing, so that a window opened just before has been updated. The
    // result can be null, and each test asserts it before reading pixels.
    std::shared_ptr<engine::Texture> Render(const char* picture) {
        StepFrames(2);
        return engine::testing::RenderSoftwarePicture(engine::Screen::Width(), engine::Screen::Height(),
                                                      picture);
    }

    // Pixels of the text colour inside the label's box: its glyphs.
    static int GlyphPixels(const engine::Texture& picture, const engine::ui::Label& label) {
        const engine::Vector3 centre = label.GetGameObject().GetTransform().GetPosition();
        const engine::Vector2 half = label.GetSize() * 0.5f;
        // World x is 0 at the middle of the screen and picture x is 0 at its left edge, hence the
        // half width. In a picture 720 wide, a label centred at -100 with a half width of 50
        // starts at -150 + 360 = 210.
        const int left = static_cast<int>(std::floor(centre.x - half.x)) + picture.GetWidth() / 2;
        // World y counts up and picture rows count down, so the label's upper edge is subtracted
        // from the middle row. In a picture 1280 high, a centre at 200 with a half height of 20
        // gives 640 - 220 = 420.
        const int top = picture.GetHeight() / 2 - static_cast<int>(std::ceil(centre.y + half.y));
        int pixels = 0;
        // Both loops are clamped to the picture, so a label partly off the screen is counted only
        // where it shows, and one wholly outside gives 0.
        for (int y = std::max(top, 0); y < std::min(top + static_cast<int>(half.y * 2), picture.GetHeight());
             ++y) {
            for (int x = std::max(left, 0);
                 x < std::min(left + static_cast<int>(half.x * 2), picture.GetWidth()); ++x) {
                const Color c = picture.GetPixel(x, y);
                // The comparison is made last and adds 1 or 0. The three channel differences
                // together must stay below 0.1, which takes in near matches but not the camera's
                // grey: 0.3 in each channel differs by 0.2 + 0.2 + 0.15 = 0.55.
                pixels += std::fabs(c.r - kTextColor.r) + std::fabs(c.g - kTextColor.g) +
                              std::fabs(c.b - kTextColor.b) <
                          0.1f;
            }
        }
        return pixels;
    }

    static const engine::ui::Label& LabelAt(const UIBaseWindow& window, const char* path) {
        const engine::Transform* found = window.GetGameObject().GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->GetGameObject().GetComponent<engine::ui::Label>();
    }
};

TEST_F(LobbyPicturesTest, TheLobbyShowsItsHeadSeasonTopBarAndFeatures) {
    auto* lobby =
        dynamic_cast<UIWindowLobby*>(UIManager::Instance().OpenModalWindow(UIWindowLobby::kWindowName));
    ASSERT_NE(lobby, nullptr);
    const auto picture = Render("lobby");
    ASSERT_TRUE(picture);
    for (const char* label :
         {"UserName", "TierPoint", "SeasonNumber", "SeasonExpireTime", "WorldPotAmount", "Coin/Gold",
          "Menu/Battle/Label", "Menu/Ranking/On/Label", "MenuTop/Option/Label", "SignOut/Label"}) {
        // Counting drawn pixels catches a label that has its text but is hidden, covered or drawn
        // in another colour, which a check of the text would miss.
        EXPECT_GT(GlyphPixels(*picture, LabelAt(*lobby, label)), 20) << label;
    }
    EXPECT_EQ(lobby->GetParts().mTierIcon->GetSpriteName(), "tier_silver")
        << "150 points stand in the silver tier";
    EXPECT_EQ(LabelAt(*lobby, "Coin/Gold").GetText(), "12,345");
}

TEST_F(LobbyPicturesTest, TheSignInFormShowsItsFieldsAndVersion) {
    auto* login =
        dynamic_cast<UIWindowLogin*>(UIManager::Instance().OpenModalWindow(UIWindowLogin::kWindowName));
    ASSERT_NE(login, nullptr);
    const auto picture = Render("login");
    ASSERT_TRUE(picture);
    for (const char* label :
         {"LoginPanel/InputID/Label", "LoginPanel/InputPassword/Label", "LoginPanel/SignIn/Label",
          "LoginPanel/RememberID/Label", "IntroVolume/On/Label", "Version"}) {
        EXPECT_GT(GlyphPixels(*picture, LabelAt(*login, label)), 20) << label;
    }
    EXPECT_FALSE(login->GetParts().mEnterTouchBtn->IsActiveSelf()) << "the way in waits for the sign-in";
    EXPECT_EQ(login->GetParts().revealIcon->GetSpriteName(), UIWindowLogin::kPasswordHiddenIcon);
}

TEST_F(LobbyPicturesTest, TheSettingsPopupShowsItsRowsOverTheLobby) {
    // The lobby is opened first so that the popup is drawn with another window beneath it; the
    // labels are then looked up in the popup alone.
    UIManager::Instance().OpenModalWindow(UIWindowLobby::kWindowName);
    auto* popup = UIManager::Instance().OpenModalWindow<UIWindowSettingPopup>();
    ASSERT_NE(popup, nullptr);
    const auto picture = Render("settings");
    ASSERT_TRUE(picture);
    for (const char* label :
         {"Title", "Table/Vibration/Caption", "Table/Vibration/On/On/Label",
          "Table/Quality/Quality2/On/Label", "Table/Music/Caption", "Table/Effects/Caption",
          "Table/Account/PlayerID", "ServiceCenter/Label", "Terms/Label"}) {
        EXPECT_GT(GlyphPixels(*picture, LabelAt(*popup, label)), 20) << label;
    }
}

}  // namespace
