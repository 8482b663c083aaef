/*
 * Presses the settings popup's handlers directly and checks what each press leaves behind: the lit
 * faces and sliders, the sound and vibration managers, the stored preferences, the frame rate, the
 * clipboard and the launched links. The fixture registers the lobby screens and opens a fresh
 * popup for each test, and the test bodies reach its widgets through Parts(). The managers and
 * preferences are shared state outside the popup, so a press is checked there as well as on the
 * widgets.
 */
#include "screens/lobby/UIWindowSettingPopup.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/media/Clipboard.h"
#include "foundation/LocalPrefs.h"
#include "screens/lobby/LobbyLinks.h"
#include "screens/lobby/LobbyScreens.h"
#include "services/GameGraphicQualityManager.h"
#include "services/SoundManager.h"
#include "services/VibrationManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowToastBase.h"

namespace {

namespace PrefsKey = GameCore::Utils::PrefsKey;
using GameCore::Utils::LocalPrefs;

class UIWindowSettingPopupTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::media::Clipboard::ResetForTests();
        RegisterLobbyScreens();
        mPopup = UIManager::Instance().OpenModalWindow<UIWindowSettingPopup>();
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies can use mPopup
        // without a null check.
        ASSERT_NE(mPopup, nullptr);
    }
    void TearDown() override {
        // The launcher set by the link test refers to a vector local to that test, so it must not
        // stay installed once the body has returned.
        LobbyLinks::SetLauncher(nullptr);
        UIFixture::TearDown();
        UserManager::DestroyInstanceForTests();
    }

    const UIWindowSettingPopup::Parts& Parts() const { return mPopup->GetParts(); }

    // Gives one entry per choice, true where the on face is active. The check inside is not fatal,
    // so the list keeps its full length and the caller's comparison still reports the whole
    // pattern.
    static std::vector<bool> Lit(const std::vector<UIOnOff>& list) {
        std::vector<bool> lit;
        for (const UIOnOff& faces : list) {
            EXPECT_NE(faces.on->IsActiveSelf(), faces.off->IsActiveSelf()) << "one face at a time";
            lit.push_back(faces.on->IsActiveSelf());
        }
        return lit;
    }

    // An absent toast and a toast with empty text both read as an empty string.
    static std::string ToastText() {
        const UIWindowToast* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
        return toast ? toast->GetLabel()->GetText() : std::string{};
    }

    UIWindowSettingPopup* mPopup = nullptr;
};

TEST_F(UIWindowSettingPopupTest, AFirstStartShowsVibrationOnHighQualityAndFullVolumes) {
    // Entry 0 is the choice that turns vibration off and entry 1 the one that turns it on, so
    // {false, true} means vibration is on.
    EXPECT_EQ(Lit(Parts().vibrationOnOffList), (std::vector<bool>{false, true}));
    EXPECT_EQ(Lit(Parts().lQualityTabBtnList), (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(Parts().mProgressBGM->GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(Parts().mProgressEffectSound->GetValue(), 1.0f);
    EXPECT_TRUE(Parts().mVibrationPanel->IsActiveSelf());
    EXPECT_FALSE(Parts().mResolutionPanel->IsActiveSelf());
}

TEST_F(UIWindowSettingPopupTest, VolumeStepsStayWithinZeroAndOne) {
    struct Case {
        float from;
        bool up;
        float to;
    };
    // A step is 0.1. From 0.95 a step up would reach 1.05 and is held at 1; from 0.05 a step down
    // would reach -0.05 and is held at 0. The two middle cases show the plain step.
    const Case cases[] = {
        {0.95f, true, 1.0f},
        {0.05f, false, 0.0f},
        {0.5f, true, 0.6f},
        {0.5f, false, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.up ? " up" : " down"));
        // Each case sets its own start, so no case depends on where the one before it ended.
        Parts().mProgressEffectSound->SetValue(c.from);
        if (c.up) {
            mPopup->OnBtnUpEffectVolume();
        } else {
            mPopup->OnBtnDownEffectVolume();
        }
        EXPECT_FLOAT_EQ(Parts().mProgressEffectSound->GetValue(), c.to);
        EXPECT_FLOAT_EQ(SoundManager::Instance()->GetFXSoundVolume(), c.to)
            << "the manager follows the slider";
    }
    Parts().mProgressBGM->SetValue(0.95f);
    mPopup->OnBtnUpBGMVolume();
    EXPECT_FLOAT_EQ(Parts().mProgressBGM->GetValue(), 1.0f);
    Parts().mProgressBGM->SetValue(0.05f);
    mPopup->OnBtnDownBGMVolume();
    EXPECT_FLOAT_EQ(Parts().mProgressBGM->GetValue(), 0.0f);
}

TEST_F(UIWindowSettingPopupTest, ChoicesGoThroughTheManagersAndAnUnknownPressFallsBack) {
    // The handler is given the pressed object. An unlit choice shows its off face, so that is the
    // face a player would press to choose it.
    mPopup->onClickVibration(Parts().vibrationOnOffList[0].off.Get());
    EXPECT_FALSE(VibrationManager::Instance()->IsVibrate());
    EXPECT_EQ(Lit(Parts().vibrationOnOffList), (std::vector<bool>{true, false}));
    mPopup->onClickVibration(Parts().vibrationOnOffList[1].off.Get());
    EXPECT_TRUE(VibrationManager::Instance()->IsVibrate());
    // The popup's own object is none of the choice faces. Vibration was just switched on, so the
    // fallback to off is a visible change.
    mPopup->onClickVibration(&mPopup->GetGameObject());
    EXPECT_FALSE(VibrationManager::Instance()->IsVibrate()) << "anything else is off";

    mPopup->onClickQualityTab(Parts().lQualityTabBtnList[0].off.Get());
    EXPECT_EQ(Lit(Parts().lQualityTabBtnList), (std::vector<bool>{true, false, false}));
    // The default of -1 tells a missing key apart from a stored 0, which is the value expected
    // here.
    EXPECT_EQ(LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_FRAMERATE, -1), 0);
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 30);

    // The 7 is a marker that no quality press writes here. Quality 0 is already the stored choice,
    // so a handler that wrote again would put 0 over the marker.
    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_FRAMERATE, 7);
    mPopup->onClickQualityTab(Parts().lQualityTabBtnList[0].on.Get());
    EXPECT_EQ(LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_FRAMERATE, -1), 7)
        << "the stored quality again writes nothing";

    // A null press matches no face and falls back to the middle entry, which runs at 45 frames.
    mPopup->onClickQualityTab(nullptr);
    EXPECT_EQ(Lit(Parts().lQualityTabBtnList), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 45);
}

TEST_F(UIWindowSettingPopupTest, TheAccountIdIsCopiedOnlyWhenThereIsOne) {
    mPopup->OnClickCopyPlayerID();
    // SetUp reset the clipboard, so text found here could come from this press alone.
    EXPECT_EQ(engine::media::Clipboard::GetLastText(), "");
    EXPECT_EQ(ToastText(), "");

    UserManager::Instance().mUserData.mInfo.mLoginID = "tester01";
    // The ID is set after the popup was opened, so the popup is drawn again before its text is
    // read.
    mPopup->DrawUI();
    EXPECT_EQ(Parts().playerIDText->GetText(), "tester01");
    mPopup->OnClickCopyPlayerID();
    EXPECT_EQ(engine::media::Clipboard::GetLastText(), "tester01");
    EXPECT_EQ(ToastText(), GameTableManager::GetText(UIWindowSettingPopup::kCopiedToastText));
}

TEST_F(UIWindowSettingPopupTest, TheServicePagesOpenInTheBrowserAndTheBackKeyCloses) {
    std::vector<std::string> opened;
    // The launcher keeps the addresses in the order of the presses instead of opening a browser,
    // so the comparison below also fails if the two pages are swapped.
    LobbyLinks::SetLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    mPopup->OnClickServiceCenter();
    mPopup->OnClickTerms();
    const FEConfiguration& conf = *GameTableManager::Instance().ContentsConf();
    EXPECT_EQ(opened, (std::vector<std::string>{conf.customerURL, conf.termsURL}));

    EXPECT_EQ(UIManager::Instance().GetTopUI(), mPopup);
    UIEvent::Invoke<EventEscape>();
    StepFrames(1);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowSettingPopup>(true), nullptr);
}

}  // namespace
