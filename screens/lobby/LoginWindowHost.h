#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/AuthErrorCode.h"

// What the login window asks of the client around it: the account layer's terms and sign-in, the owned
// cards, the tutorial progress kept on the device, the scene change, and the toast and busy indicator.
class LoginWindowHost {
public:
    // An account given for a run nobody types into.
    struct Credentials {
        std::string id;
        std::string password;
    };

    virtual ~LoginWindowHost() = default;

    virtual void OnTermsOfService() = 0;
    virtual void SetInputIDandPassWord(const std::string& id, const std::string& password) = 0;
    virtual void OnAccountLogin(std::function<void(AuthErrorCode)> callback) = 0;
    // The signed-in player's owned cards; loaded tells whether they arrived.
    virtual void RequestOwnedCardList(std::function<void(bool loaded)> callback) = 0;
    virtual void LoadLocalTutorialCompleteData() = 0;
    virtual void ChangePatchScene() = 0;

    virtual void ShowToast(int32_t textId, float durationSeconds) = 0;
    virtual void ShowIndicator() = 0;
    virtual void HideIndicator() = 0;

    // The account to sign in with by itself; none when the player types one.
    virtual std::optional<Credentials> GetUnattendedSignIn() const = 0;
};
