#pragma once

#include <string>

#include "net/LoginType.h"

// A user as an account provider signed it in. The access token is a secret: never log it.
struct AuthUserInfo {
    LoginType authType = LoginType::ID;
    std::string userId;
    std::string accessToken;
    std::string uPin;  // every provider leaves it empty
};
