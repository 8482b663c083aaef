#pragma once

#include <cstdint>

// How a send, or a sign-in step, ended. Values without a producer are kept for the server's and the
// cache's numbering.
enum class AuthErrorCode : int32_t {
    SUCCESS = 0,
    TIME_OUT = 1,
    UNKNOWN = 1000,  // no answer yet
    CANCELED = 1001,
    INVALID_RESPONESE = 1002,
    NOT_HANDLED = 1003,
    FAILED_SIGNED = 1004,   // no signed-in provider or user
    REQUEST_FAILED = 1005,  // the login did not open a session, or its user data did not load
    NOT_SUPPORT = 1006,
    NOT_SIGNED = 1008,
    NETWORK_ERROR = 1009,
    ALREADY_LINKED = 1010,
    ALREADY_REQUEST = 1011,
    VERSION_WRONG = 1020,
    SYSTEM_MAINTENANCE = 1021,
};
