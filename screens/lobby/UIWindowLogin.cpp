#include "screens/lobby/UIWindowLogin.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "foundation/LocalPrefs.h"
#include "screens/lobby/LobbyLinks.h"
#include "screens/lobby/OnOffFaces.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "services/LogManager.h"
#include "services/MoviePlayerManager.h"
#include "services/SoundManager.h"
#include "shell/GameConfiguration.h"
#include "tables/GameTableManager.h"

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

namespace {

std::string_view DomainName(DomainType type) {
    switch (type) {
        case DomainType::Alpha:
            return "alpha";
        case DomainType::Beta:
            return "beta";
        case DomainType::Qa:
            return "qa";
        case DomainType::Production:
            return "production";
        default:
            return "develop";
    }
}

bool StoredRememberID() {
    return LocalPrefs::GetIntFromKey(PrefsKey::PREFS_REMEMBER_ID, 0) > 0;
}

}  // namespace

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
    mSigningIn = false;
    mEntering = false;
    DrawInputUI();
    UpdateVersion();
    Host().OnTermsOfService();
    mIntroVolumeMute = LocalPrefs::GetBoolFromKey(PrefsKey::PREFS_INTRO_MUTE, false);
    UpdateIntroVolume();
    if (engine::VideoPlayer* intro = mParts.intro.Get(); intro && !intro->IsPlaying()) {
        MoviePlayerManager::Instance()->BundlePlayVideo(intro, kIntroVideo);  // none before the content
    }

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

void UIWindowLogin::DrawInputUI() {
    SetInputID(LocalPrefs::GetStringFromKey(PrefsKey::PREFS_INPUT_ID));
    SetInputPassword({});
    if (engine::ui::Toggle* remember = mParts.mUIToggle.Get()) {
        remember->Set(StoredRememberID());
    }
    if (engine::ui::TextInput* password = mPasswordField.Get()) {
        password->SetInputType(engine::ui::TextInput::InputType::Password);
        password->UpdateLabel();
    }
    if (engine::ui::AtlasSprite* icon = mParts.revealIcon.Get()) {
        icon->SetSpriteName(kPasswordHiddenIcon);
    }
}

std::string UIWindowLogin::GetVersionText() {
    return engine::Application::GetVersion() + "(" +
           std::string(DomainName(GameConfiguration::DomainType_Static())) + ")";
}

void UIWindowLogin::UpdateVersion() {
    if (engine::ui::Label* version = mParts.mVersionLabel.Get()) {
        version->SetText(GetVersionText());
    }
}

void UIWindowLogin::UpdateSuccessLogin(bool bSuccessLogin) {
    mSuccessLogin = bSuccessLogin;
    if (engine::GameObject* form = mParts.mLoginPanel.Get()) {
        form->SetActive(!bSuccessLogin);
    }
    if (engine::GameObject* enter = mParts.mEnterTouchBtn.Get()) {
        enter->SetActive(bSuccessLogin);
    }
    if (!bSuccessLogin) {
        return;
    }
    LogManager::Instance().Send(kSuccessEvent);
    LocalPrefs::SetStringFromKey(
        PrefsKey::PREFS_INPUT_ID,
        LocalPrefs::GetIntFromKey(PrefsKey::PREFS_REMEMBER_ID, 0) >= 1 ? mInputID : "");
}

void UIWindowLogin::ChangeToggleRemember() {
    const engine::ui::Toggle* remember = mParts.mUIToggle.Get();
    if (!remember) {
        return;
    }
    if (StoredRememberID() != remember->GetValue()) {
        SoundManager::Instance()->PlaySound(kRememberToggleSound, false);
    }
    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_REMEMBER_ID, remember->GetValue() ? 1 : 0);
}

void UIWindowLogin::OnClickViewPassword() {
    engine::ui::TextInput* password = mPasswordField.Get();
    if (!password) {
        return;
    }
    using InputType = engine::ui::TextInput::InputType;
    const bool hidden = password->GetInputType() == InputType::Password;
    password->SetInputType(hidden ? InputType::Standard : InputType::Password);
    if (engine::ui::AtlasSprite* icon = mParts.revealIcon.Get()) {
        icon->SetSpriteName(hidden ? kPasswordShownIcon : kPasswordHiddenIcon);
    }
    password->UpdateLabel();
}

void UIWindowLogin::OnClickIntroVolume() {
    mIntroVolumeMute = !mIntroVolumeMute;
    UpdateIntroVolume();
    LocalPrefs::SetBoolFromKey(PrefsKey::PREFS_INTRO_MUTE, mIntroVolumeMute);
}

void UIWindowLogin::UpdateIntroVolume() {
    OnOffFaces::Show(mParts.mIntroVolumeBtn, !mIntroVolumeMute);
    if (engine::VideoPlayer* intro = mParts.intro.Get()) {
        intro->SetVolume(mIntroVolumeMute ? 0.0f : 1.0f);
    }
}

void UIWindowLogin::OnClickJoin() {
    LobbyLinks::OpenBuiltInLink(&BuiltInConfiguration::joinURL);
}

void UIWindowLogin::OnClickFindPassword() {
    LobbyLinks::OpenBuiltInLink(&BuiltInConfiguration::forgotPassURL);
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
