#pragma once

#include <cstdint>

enum class PVPDisconnectMessageType : std::int32_t {
    None = 0,
    My_Disconnect = 1,
    Other_Disconnect = 2,
    Other_AnimationSync = 3,
    Connect = 4,
};

// What the disconnect popup of an online battle opens with: whose link is in trouble and, for the local
// link, the seconds left to reconnect.
struct UIInfoDisconnectMessageData {
    PVPDisconnectMessageType disconnectType = PVPDisconnectMessageType::None;
    std::int64_t userKey = 0;
    std::int64_t remainTime = 0;
};
