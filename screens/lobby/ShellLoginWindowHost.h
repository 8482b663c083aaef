#pragma once

#include <functional>
#include <optional>

#include "foundation/Singleton.h"
#include "screens/lobby/LoginWindowHost.h"

class NetworkPresenter;

// The login window's answers in the running client: the account manager, the tutorial progress, the root's
// scene change and the network client's presenter.
class ShellLoginWindowHost final : public GameCore::Pattern::Singleton<ShellLoginWindowHost>,
                                   public LoginWindowHost {
public:
    // The account a headless run signs in with. The password stays in memory and is never logged.
    void SetUnattendedSignIn(std::optional<Credentials> credentials) { mUnattended = std::move(credentials); }
    // Told of every sign-in's outcome before the login window is.
    void SetSignInObserver(std::function<void(AuthErrorCode)> observer) { mObserver = std::move(observer); }
    std::optional<Credentials> GetUnattendedSignIn() const override { return mUnattended; }

    void OnTermsOfService() override;
    void SetInputIDandPassWord(const std::string& id, const std::string& password) override;
    void OnAccountLogin(std::function<void(AuthErrorCode)> callback) override;
    void RequestOwnedCardList(std::function<void(bool loaded)> callback) override;
    void LoadLocalTutorialCompleteData() override;
    void ChangePatchScene() override;

    void ShowToast(int32_t textId, float durationSeconds) override;
    void ShowIndicator() override;
    void HideIndicator() override;

private:
    // The presenter the server client shows through; null before it is wired.
    static NetworkPresenter* Presenter();

    std::optional<Credentials> mUnattended;
    std::function<void(AuthErrorCode)> mObserver;
};
