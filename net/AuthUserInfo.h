#pragma once

#include <string>

#include "net/LoginType.h"

// A user as an account provider signed it in. The access token is a secret: never log it.
struct AuthUserInfo {
    LoginType authType = LoginType::DeviceID;
    std::string userId;
    std::string accessToken;
    std::string uPin;  // every provider leaves it empty

    // Forgets the user; the provider type stays.
    void Reset() {
        uPin.clear();
        userId.clear();
        accessToken.clear();
    }
};
