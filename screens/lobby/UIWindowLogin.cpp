#include "screens/lobby/UIWindowLogin.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "screens/lobby/ShellLoginWindowHost.h"

LoginWindowHost& UIWindowLogin::Host() {
    return mHost ? *mHost : ShellLoginWindowHost::Instance();
}

void UIWindowLogin::SetInputs(engine::ui::TextInput* id, engine::ui::TextInput* password) {
    mIDField = engine::Ref<engine::ui::TextInput>(id);
    mPasswordField = engine::Ref<engine::ui::TextInput>(password);
    const engine::Ref<UIWindowLogin> self(this);
    if (id) {
        id->SetValue(mInputID);
        id->GetOnChange().push_back([self, id] {
            if (UIWindowLogin* window = self.Get())
                window->mInputID = id->GetValue();
        });
    }
    if (password) {
        password->SetValue(mInputPassword);
        password->GetOnChange().push_back([self, password] {
            if (UIWindowLogin* window = self.Get())
                window->mInputPassword = password->GetValue();
        });
    }
}

void UIWindowLogin::SetInputID(std::string id) {
    mInputID = std::move(id);
    if (engine::ui::TextInput* field = mIDField.Get())
        field->SetValue(mInputID);
}

void UIWindowLogin::SetInputPassword(std::string password) {
    mInputPassword = std::move(password);
    if (engine::ui::TextInput* field = mPasswordField.Get())
        field->SetValue(mInputPassword);
}

void UIWindowLogin::SetInfo(std::unique_ptr<IUIInfoData> record) {
    UIBaseWindow::SetInfo(std::move(record));
    UpdateSuccessLogin(false);
    SetInputPassword({});
    mSigningIn = false;
    mEntering = false;
    Host().OnTermsOfService();

    std::optional<LoginWindowHost::Credentials> unattended = Host().GetUnattendedSignIn();
    mUnattended = unattended.has_value();
    if (mUnattended) {
        SetInputID(std::move(unattended->id));
        SetInputPassword(std::move(unattended->password));
        OnAccountLoginClick();
    }
}

void UIWindowLogin::OnAccountLoginClick() {
    if (mSigningIn || mSuccessLogin) {
        return;  // one sign-in at a time
    }
    if (mInputID.empty()) {
        Host().ShowToast(kEmptyIdTextId, kToastSeconds);
        return;
    }
    if (mInputPassword.empty()) {
        Host().ShowToast(kEmptyPasswordTextId, kToastSeconds);
        return;
    }
    mSigningIn = true;
    Host().SetInputIDandPassWord(mInputID, mInputPassword);
    Host().ShowIndicator();
    engine::Debug::Log("UIWindowLogin: signing in as " + mInputID);
    const engine::Ref<UIWindowLogin> self(this);
    Host().OnAccountLogin([self](AuthErrorCode code) {
        UIWindowLogin* window = self.Get();
        if (!window) {
            return;
        }
        window->mSigningIn = false;
        window->Host().HideIndicator();
        if (code != AuthErrorCode::SUCCESS) {
            engine::Debug::Log("UIWindowLogin: sign-in failed with code " +
                               std::to_string(static_cast<int32_t>(code)));
            return;
        }
        engine::Debug::Log("UIWindowLogin: signed in");
        window->UpdateSuccessLogin(true);
        if (window->mUnattended) {
            window->OnClickEnterLogin();
        }
    });
}

void UIWindowLogin::SetViews(std::vector<engine::GameObject*> loginPanel, engine::GameObject* enterControl) {
    mLoginPanel.assign(loginPanel.begin(), loginPanel.end());
    mEnterTouchBtn = engine::Ref<engine::GameObject>(enterControl);
    UpdateSuccessLogin(mSuccessLogin);
}

void UIWindowLogin::UpdateSuccessLogin(bool bSuccessLogin) {
    mSuccessLogin = bSuccessLogin;
    // Signed in, the form gives way to the way in, so the player sees that the sign-in took.
    for (const engine::Ref<engine::GameObject>& part : mLoginPanel) {
        if (engine::GameObject* object = part.Get()) {
            object->SetActive(!bSuccessLogin);
        }
    }
    if (engine::GameObject* enter = mEnterTouchBtn.Get()) {
        enter->SetActive(bSuccessLogin);
    }
}

void UIWindowLogin::OnClickEnterLogin() {
    if (!mSuccessLogin || mEntering) {
        return;
    }
    OnChangeNextScene();
}

void UIWindowLogin::OnChangeNextScene() {
    mEntering = true;
    const engine::Ref<UIWindowLogin> self(this);
    Host().RequestOwnedCardList([self](bool loaded) {
        UIWindowLogin* window = self.Get();
        if (!window) {
            return;
        }
        window->mEntering = false;
        if (!loaded) {
            engine::Debug::Log("UIWindowLogin: the owned cards did not load; touch to try again");
            return;
        }
        window->Host().LoadLocalTutorialCompleteData();
        window->Host().ChangePatchScene();
    });
}
