#pragma once

#include <cstdint>

// The sign-in provider of an account, numbered as the server and the sign-in cache number them.
enum class LoginType : int32_t {
    None = -1,
    ID = 0,
    DeviceID = 1,
    Facebook = 2,
    GooglePlay = 3,
    AppleLogin = 4,
    GameCenter = 5,
    Guest = 9,
    Gametester = 10,
};
