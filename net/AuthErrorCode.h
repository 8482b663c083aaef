#pragma once

#include <cstdint>

// How a send, or a sign-in with an account platform, ended.
enum class AuthErrorCode : int32_t { SUCCESS = 0, TIME_OUT = 1, NOT_SIGNED = 1008, NETWORK_ERROR = 1009 };
