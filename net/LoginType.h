#pragma once

#include <cstdint>

// The sign-in provider of an account.
enum class LoginType : int16_t { ID = 0, DeviceID = 1, Facebook = 2, GooglePlay = 3, AppleLogin = 4 };
