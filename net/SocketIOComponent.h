#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/TypeName.h"
#include "net/Decoder.h"
#include "net/Encoder.h"
#include "net/Parser.h"
#include "net/ServiceAddress.h"
#include "net/SocketIOEvent.h"

namespace engine {
class WebSocketClient;
}

namespace SocketIO {

// The game's one socket: Engine.IO 4 over a single WebSocket, text frames, the default namespace, events of
// one name and at most one data value. The owner registers handlers, starts the ping worker, connects,
// and calls SocketIOProcess once per frame on the main thread.
//
// Threads: the main thread (the one that creates the component) connects, sends, closes and runs every
// handler; the worker thread sends the keep-alive pings; the WebSocket's I/O thread decodes frames. An event
// raised on the main thread (the open and close caused by its own Connect and Close) is dispatched before the
// call returns; every other event is queued and dispatched by the next SocketIOProcess, in arrival order.
class SocketIOComponent {
public:
    using Handler = std::function<void(const SocketIOEvent&)>;

    static constexpr int32_t kDefaultPingInterval = 3000;  // ms, until the server's open packet says
    static constexpr int32_t kDefaultPingTimeout = 10000;  // ms
    static constexpr std::chrono::milliseconds kDefaultSendTimeout{5000};
    static constexpr std::chrono::milliseconds kHandshakeTimeout{5000};  // the closing handshake
    // How long Connect may hold its caller: the last close, the TCP connect, TLS and the upgrade together.
    static constexpr std::chrono::milliseconds kConnectWait{3000};

    SocketIOComponent();
    // Shuts down without calling any handler.
    ~SocketIOComponent();
    SocketIOComponent(const SocketIOComponent&) = delete;
    SocketIOComponent& operator=(const SocketIOComponent&) = delete;

    // Appends a handler for the event name; the same handler may be appended twice.
    void RegisterOn(const std::string& name, Handler handler);
    // Registers under the class name without namespaces: reply classes are event names.
    template <class T>
    void RegisterOn(Handler handler) {
        RegisterOn(GameCore::Utils::SimpleTypeName<T>(), std::move(handler));
    }

    void StartSocketIOProcess();
    // Connects synchronously, within kConnectWait. An empty url reconnects to the last one. True at once
    // while connected.
    bool Connect(std::string_view url);
    // Connects to a server address; none (a malformed address) fails as a refused connect does.
    bool Connect(const std::optional<ServiceAddress>& address);
    // Sends the event frame 42["event","data"]. False when not connected or when the frame cannot be written.
    bool EmitEncodedData(std::string_view eventName, std::string_view data);
    // Says goodbye ("41", then "1") and closes; the close handlers have run when this returns.
    void Close();
    // Per frame: delivers queued events and checks for unanswered pings.
    void SocketIOProcess();
    // Stops the worker, stops processing and closes as Close does.
    void Shutdown();

    bool IsConnected() const;
    void SetSendTimeout(std::chrono::milliseconds timeout);
    // Certificates trusted besides the system store for wss:// servers (test servers); empty for none.
    void SetExtraCaFile(std::string path);

    const std::string& GetConnectedUrl() const { return connected_url; }
    int32_t GetPingInterval() const { return pingInterval; }
    int32_t GetPingTimeout() const { return pingTimeout; }
    int32_t GetPingAccCount() const { return pingAccCount; }

private:
    using SteadyClock = std::chrono::steady_clock;

    // Who owns the WebSocket's close report: a close the main thread asked for (or a failed connect) has
    // already been reported, so the I/O thread's report of it is dropped.
    enum class LinkPhase { Idle, Connecting, Open, LocalClosing };

    void HookSocket();
    void OnSocketMessage(const std::string& text);
    void OnSocketError(const std::string& message);
    void OnSocketClosed();
    void OnOpenPacket(const Packet& packet);
    void OnClosePacket();
    void OnPongPacket();
    void OnMessagePacket(const Packet& packet, std::size_t frameLength);

    bool FailConnect(const std::vector<std::string>& errors);
    bool WaitForPreviousClose(SteadyClock::time_point deadline);
    static std::chrono::milliseconds TimeLeft(SteadyClock::time_point deadline);
    void CloseSocket(std::string_view operation, bool sayGoodbye);
    bool SendPacket(const Packet& packet);
    void CheckPingExpiry();
    void PingLoop();
    void SendPingWhenDue();

    void RaiseEvent(SocketIOEvent event);
    void Dispatch(const SocketIOEvent& event);
    void DeferLog(std::string line);
    bool IsMainThread() const { return std::this_thread::get_id() == mMainThread; }

    const std::thread::id mMainThread;
    std::string connected_url;
    std::atomic<int32_t> pingInterval{kDefaultPingInterval};
    std::atomic<int32_t> pingTimeout{kDefaultPingTimeout};
    std::atomic<bool> sio_running{false};
    std::atomic<bool> wsConnected{false};
    // Steady-clock ticks of the last ping sent; 0 is the zero date.
    std::atomic<SteadyClock::rep> pingSendTime{0};
    std::atomic<int32_t> pingAccCount{0};
    // Since when a ping has waited for its answer (none: no ping waits), under its lock: the ping worker
    // sets it and the I/O thread clears it. With the last frame heard from the server, the link is dead
    // once both are older than the ping time-out.
    std::mutex mPingMutex;
    std::optional<SteadyClock::time_point> mAnswerDueSince;
    std::atomic<SteadyClock::rep> mLastHeard{0};
    // The first open packet of a link is its handshake; a later one is a stray and changes nothing.
    std::atomic<bool> mHandshakeDone{false};
    std::atomic<bool> mDestroying{false};

    Encoder encoder;
    Decoder decoder;
    Parser parser;
    std::map<std::string, std::vector<Handler>, std::less<>> handlers;

    std::mutex eventQueueLock;
    std::deque<SocketIOEvent> eventQueue;
    std::vector<std::string> mDeferredLog;  // lines from other threads, written by the main thread

    std::mutex mLinkMutex;
    std::condition_variable mLinkChanged;
    LinkPhase mLinkPhase = LinkPhase::Idle;
    std::vector<std::string> mConnectErrors;
    bool mClosedWhileConnecting = false;

    bool bRegisteredFunctions = false;
    std::atomic<bool> isSendThreading{false};
    std::mutex mWorkerMutex;
    std::condition_variable mWorkerWake;
    std::thread sendThread;

    // Last: its I/O thread, which calls into the members above, ends first.
    std::unique_ptr<engine::WebSocketClient> wsocket;
};

}  // namespace SocketIO
