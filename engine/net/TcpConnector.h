#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TcpConnectResult {
    bool connected = false;
    bool timedOut = false;
    std::string error;  // empty on success; "TimeOut Exception" when the time ran out
};

// Tells whether a TCP connection to host:port can be opened within a time limit, as a reachability check
// before a socket is opened. The connection is closed again at once.
class TcpConnector {
public:
    using Callback = std::function<void(const TcpConnectResult&)>;

    static constexpr std::string_view kTimeoutError = "TimeOut Exception";

    TcpConnector();
    // Gives up a running attempt (its callback is not called) and joins the connector's thread.
    ~TcpConnector();
    TcpConnector(const TcpConnector&) = delete;
    TcpConnector& operator=(const TcpConnector&) = delete;

    // Blocks the caller until the connection is made, fails, or `timeout` has passed.
    static TcpConnectResult Connect(std::string_view host, std::uint16_t port,
                                    std::chrono::milliseconds timeout);

    // Starts an attempt on the connector's own thread and returns at once; false while one is running.
    // The callback, when given, runs on that thread; GetResult can be polled instead.
    bool Start(std::string host, std::uint16_t port, std::chrono::milliseconds timeout, Callback onDone = {});
    bool IsRunning() const;
    // The outcome of the last attempt once it has ended.
    std::optional<TcpConnectResult> GetResult() const;

private:
    class Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
