#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/TextInput.h"
#include "screens/lobby/LoginWindowHost.h"
#include "ui/UIBaseWindow.h"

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

    // Not owned; the shell's host when none is set. Set it before the window opens.
    void SetHost(LoginWindowHost* host) { mHost = host; }

    // The form's two fields; the window follows what is typed into them. Without fields (or before they
    // are set) the values are kept here alone. The password lives in the form and the account layer only.
    void SetInputs(engine::ui::TextInput* id, engine::ui::TextInput* password);
    // What the window shows before sign-in (the form) and after it (the way in); either may be empty.
    void SetViews(std::vector<engine::GameObject*> loginPanel, engine::GameObject* enterControl);
    void SetInputID(std::string id);
    void SetInputPassword(std::string password);

    // The sign-in button.
    void OnAccountLoginClick();
    // The way in; does nothing until signed in.
    void OnClickEnterLogin();

    bool IsSuccessLogin() const { return mSuccessLogin; }

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    // Takes the back key and does nothing with it.
    bool OnKeyEscapeExcute() override { return true; }

private:
    LoginWindowHost& Host();
    void UpdateSuccessLogin(bool bSuccessLogin);
    void OnChangeNextScene();

    LoginWindowHost* mHost = nullptr;
    engine::Ref<engine::ui::TextInput> mIDField;
    engine::Ref<engine::ui::TextInput> mPasswordField;
    std::vector<engine::Ref<engine::GameObject>> mLoginPanel;
    engine::Ref<engine::GameObject> mEnterTouchBtn;
    std::string mInputID;
    std::string mInputPassword;
    bool mSuccessLogin = false;
    bool mSigningIn = false;
    bool mEntering = false;
    bool mUnattended = false;
};
