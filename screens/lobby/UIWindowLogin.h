#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "screens/lobby/LoginWindowHost.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIOnOff.h"

// The sign-in window: an account id and password form, then, once signed in, the way into the game. The
// account layer signs in; the window checks the input, starts the sign-in and moves on when it succeeded.
// In a run nobody types into, it signs in with the given account and moves on by itself.
class UIWindowLogin : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowLogin";
    static constexpr const char* kTemplatePath = "UI/UIWindowLogin";
    static constexpr int32_t kEmptyIdTextId = 100001104;
    static constexpr int32_t kEmptyPasswordTextId = 100001105;
    static constexpr float kToastSeconds = 1.0f;
    static constexpr int32_t kRememberToggleSound = 110000023;
    static constexpr const char* kSuccessEvent = "Login_Success";
    static constexpr const char* kPasswordHiddenIcon = "icon_password";
    static constexpr const char* kPasswordShownIcon = "icon_password_on";
    // The packaged movie looping behind the form.
    static constexpr const char* kIntroVideo = "tutorial_intro";

    // The rest of the form the template hands the window; any part may be missing.
    struct Parts {
        engine::Ref<engine::ui::Label> mVersionLabel;
        engine::Ref<engine::GameObject> mEnterTouchBtn;
        engine::Ref<engine::GameObject> mLoginPanel;
        engine::Ref<engine::ui::Toggle> mUIToggle;
        engine::Ref<engine::ui::AtlasSprite> revealIcon;
        engine::Ref<engine::VideoPlayer> intro;
        UIOnOff mIntroVolumeBtn;
    };
    void SetParts(Parts parts) { mParts = std::move(parts); }
    const Parts& GetParts() const { return mParts; }

    // Not owned; the shell's host when none is set. Set it before the window opens.
    void SetHost(LoginWindowHost* host) { mHost = host; }

    // The form's two fields; the window follows what is typed into them. Without fields (or before they
    // are set) the values are kept here alone. The password lives in the form and the account layer only.
    void SetInputs(engine::ui::TextInput* id, engine::ui::TextInput* password);
    void SetInputID(std::string id);
    void SetInputPassword(std::string password);

    // The sign-in button.
    void OnAccountLoginClick();
    // The way in; does nothing until signed in.
    void OnClickEnterLogin();

    bool IsSuccessLogin() const { return mSuccessLogin; }

    // The remember toggle's change: a sound when it changes the stored choice, then the choice stored.
    void ChangeToggleRemember();
    // Shows or hides the typed password.
    void OnClickViewPassword();
    void OnClickIntroVolume();
    // The intro's sound and the mute button's face follow the mute flag.
    void UpdateIntroVolume();
    void OnClickJoin();
    void OnClickFindPassword();
    // "{version}({server domain})".
    static std::string GetVersionText();

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    // Takes the back key and does nothing with it.
    bool OnKeyEscapeExcute() override { return true; }

private:
    LoginWindowHost& Host();
    void UpdateSuccessLogin(bool bSuccessLogin);
    void DrawInputUI();
    void UpdateVersion();
    void OnChangeNextScene();

    LoginWindowHost* mHost = nullptr;
    engine::Ref<engine::ui::TextInput> mIDField;
    engine::Ref<engine::ui::TextInput> mPasswordField;
    std::string mInputID;
    std::string mInputPassword;
    bool mSuccessLogin = false;
    bool mSigningIn = false;
    bool mEntering = false;
    bool mUnattended = false;
    bool mIntroVolumeMute = false;
    Parts mParts;
};
