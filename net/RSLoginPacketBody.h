#pragma once

#include <cstdint>
#include <string>

// The body of the web server's login reply.
struct RSLoginPacketBody {
    std::string uid;
    int16_t loginType = 0;
    int64_t userKey = 0;
    std::string sessionId;
    std::string pid;
    int64_t time = 0;  // server time at login, Unix seconds
};
