#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpHeaders.h"

namespace engine {

enum class WebSocketState { Closed, Connecting, Open, Closing };

struct WebSocketConnectOptions {
    HttpHeaders headers;                               // extra request headers of the upgrade
    std::chrono::milliseconds connectTimeout{3000};    // name resolution and TCP connect
    std::chrono::milliseconds handshakeTimeout{5000};  // TLS and upgrade, and the closing handshake
    std::chrono::milliseconds openTimeout{0};  // the whole opening, from resolving to upgraded; 0 for none
};

// A WebSocket client for ws:// and wss:// addresses that sends and receives text messages. It runs its
// connection on an I/O thread of its own, so no call blocks the caller beyond a short lock; the handlers run
// on that thread. One object serves any number of connections, one at a time. A secure connection verifies
// the server's certificate against the system store (plus an optional extra file) and its host name.
class WebSocketClient {
public:
    using OpenHandler = std::function<void()>;
    using MessageHandler = std::function<void(const std::string& text)>;
    using ErrorHandler = std::function<void(const std::string& message)>;
    using CloseHandler = std::function<void(std::uint16_t code, const std::string& reason)>;

    static constexpr std::uint16_t kNormalClosure = 1000;
    static constexpr std::uint16_t kAbnormalClosure = 1006;  // reported when the connection failed or broke

    WebSocketClient();
    // Drops the connection without calling any handler and joins the I/O thread, also mid-connect.
    // Must not run on the I/O thread itself (from inside a handler).
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Handlers may be replaced at any time; a failed connect raises the error handler, then the close
    // handler.
    void SetOpenHandler(OpenHandler handler);
    void SetMessageHandler(MessageHandler handler);
    void SetErrorHandler(ErrorHandler handler);
    void SetCloseHandler(CloseHandler handler);

    // A PEM file of certificates trusted in addition to the system store (test servers); empty for none.
    void SetExtraCaFile(std::string path);
    // A message that cannot be written within this time breaks the connection.
    void SetSendTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds GetSendTimeout() const;

    // Starts connecting and returns at once. False, with no handler called, for a malformed or non-WebSocket
    // address or while a connection is not closed; the outcome comes through the handlers.
    bool Connect(std::string_view url, WebSocketConnectOptions options = {});
    // Waits while the client is connecting, at most `timeout`; true when the connection is open.
    bool WaitUntilSettled(std::chrono::milliseconds timeout) const;

    // Queues a text message; messages from any threads go out whole, one after another. False when the
    // connection is not open.
    bool Send(std::string text);
    // Writes what is queued, then closes with this status; while connecting, gives up the attempt. Either way
    // the close handler reports `code` and `reason`. Nothing happens when already closed or closing.
    void Close(std::uint16_t code = kNormalClosure, std::string reason = {});

    WebSocketState GetState() const;
    bool IsOpen() const { return GetState() == WebSocketState::Open; }

private:
    class Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
