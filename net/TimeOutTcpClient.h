#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/net/TcpConnector.h"

namespace SocketIO {

// The TCP connect with a time-out that comes before every WebSocket connect, so that an unreachable host
// costs at most the time-out instead of the system's own connect wait.
class TimeOutTcpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{3000};

    // Connected, or why not: "TimeOut Exception" when the time ran out, else the connect error. A failure
    // other than the time-out is logged.
    static engine::TcpConnectResult Connect(std::string_view host, uint16_t port,
                                            std::chrono::milliseconds timeout = kDefaultTimeout);
};

}  // namespace SocketIO
