#include "screens/lobby/UIWindowLogin.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "screens/lobby/ShellLoginWindowHost.h"

LoginWindowHost& UIWindowLogin::Host() {
    return mHost ? *mHost : ShellLoginWindowHost::Instance();
}

void UIWindowLogin::SetInfo(std::unique_ptr<IUIInfoData> record) {
    UIBaseWindow::SetInfo(std::move(record));
    UpdateSuccessLogin(false);
    mInputPassword.clear();
    mSigningIn = false;
    mEntering = false;
    Host().OnTermsOfService();

    std::optional<LoginWindowHost::Credentials> unattended = Host().GetUnattendedSignIn();
    mUnattended = unattended.has_value();
    if (mUnattended) {
        mInputID = std::move(unattended->id);
        mInputPassword = std::move(unattended->password);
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

void UIWindowLogin::UpdateSuccessLogin(bool bSuccessLogin) {
    mSuccessLogin = bSuccessLogin;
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
