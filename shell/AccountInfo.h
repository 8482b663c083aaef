#pragma once

#include <cstdint>
#include <string>

struct RSLoginPacketBody;

// The account of the open login session. The session id is a secret: never log it.
struct AccountInfo {
    int64_t userKey = 0;  // 0 until the first login
    std::string pid;
    std::string sessionId;

    void Set(const RSLoginPacketBody& loginBody);
    // Ends the session; the user key stays known.
    void Reset();
};
