/*
 * Runs one Socket.IO session over a WebSocket. Connect blocks until the link opens or fails, and
 * SocketIOProcess must then be called repeatedly to deliver what the other threads queued and to
 * notice a silent link. The socket's callbacks decode each frame and route it by packet type,
 * while a worker thread sends pings. mLinkPhase, under mLinkMutex, decides whether a close
 * callback becomes an event, is kept for Connect or is dropped. RaiseEvent is where the paths
 * meet: it dispatches at once on the main thread and queues elsewhere.
 */
#include "net/SocketIOComponent.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/net/Url.h"
#include "engine/net/WebSocketClient.h"
#include "foundation/DLogger.h"
#include "net/SocketIOException.h"
#include "net/TimeOutTcpClient.h"

namespace SocketIO {

using engine::codec::Json;

namespace {

// The worker looks for a due ping at this step, so the server's interval is met only to the next
// whole second: 2500 ms gives a ping about every 3 s, and 500 ms one about every second.
constexpr std::chrono::milliseconds kPingPeriod{1000};
constexpr int64_t kMaxPongMilliseconds = 10000;
constexpr std::uint16_t kNormalClosure = 1000;

// A whole number of milliseconds from the open packet; none when absent or not a number.
std::optional<int64_t> ReadMilliseconds(const Packet& packet, std::string_view key) {
    if (!packet.json) {
        return std::nullopt;
    }
    const std::optional<Json> value = packet.json->GetMember(key);
    if (!value || !value->IsNumber()) {
        return std::nullopt;
    }
    const double number = value->AsDouble();
    // Clamped before the cast, since converting a double outside the integer's range is undefined.
    // The bounds are those of int32_t, so the callers' narrowing loses nothing. Fractions are cut:
    // 0.5 becomes 0, which OnOpenPacket refuses as an interval.
    return static_cast<int64_t>(std::clamp(number, -2147483648.0, 2147483647.0));
}

}  // namespace

SocketIOComponent::SocketIOComponent()
    : mMainThread(std::this_thread::get_id()), wsocket(std::make_unique<engine::WebSocketClient>()) {}

SocketIOComponent::~SocketIOComponent() {
    // Must come before Shutdown: RaiseEvent then drops the close event that CloseSocket raises, so
    // no handler runs into an owner that is being torn down.
    mDestroying = true;
    Shutdown();
}

// The handler map has no lock. Register on the main thread, where Dispatch reads it.
void SocketIOComponent::RegisterOn(const std::string& name, Handler handler) {
    handlers[name].push_back(std::move(handler));
}

void SocketIOComponent::StartSocketIOProcess() {
    sio_running = true;
    // A second call while the worker runs changes nothing; assigning to a thread that is still
    // joinable would end the program. Shutdown joins the worker and leaves the flag false, so a
    // later call can start a new one.
    if (isSendThreading.exchange(true)) {
        return;
    }
    sendThread = std::thread([this] { PingLoop(); });
}

bool SocketIOComponent::IsConnected() const {
    return wsocket->IsOpen();
}

// Lasts for the current link: Connect puts kDefaultSendTimeout back before it opens the next one.
void SocketIOComponent::SetSendTimeout(std::chrono::milliseconds timeout) {
    wsocket->SetSendTimeout(timeout);
}

void SocketIOComponent::SetExtraCaFile(std::string path) {
    wsocket->SetExtraCaFile(std::move(path));
}

// --- connecting and closing (main thread) ---

bool SocketIOComponent::Connect(std::string_view url) {
    // A different url is ignored while connected; close first to change servers.
    if (wsConnected) {
        return true;
    }
    HookSocket();
    wsConnected = false;
    if (!url.empty()) {
        connected_url = std::string(url);
    }

    const std::optional<engine::Url> address = engine::Url::Parse(connected_url);
    if (!address || !address->IsWebSocket()) {
        return FailConnect({"Invalid WebSocket address"});
    }
    // The main thread waits here: the whole connect, from the last close to the upgrade, shares one limit.
    const SteadyClock::time_point deadline = SteadyClock::now() + kConnectWait;
    if (!WaitForPreviousClose(deadline)) {
        return FailConnect({"The previous connection is still closing"});
    }
    // A plain TCP connect comes first, so that an unreachable host fails with its own error text.
    // The phase is still Idle here, so returning needs no clean-up.
    const engine::TcpConnectResult reach =
        TimeOutTcpClient::Connect(address->host, address->port, TimeLeft(deadline));
    if (!reach.connected) {
        return FailConnect({reach.error});
    }

    {
        // Set before the WebSocket starts: from here until the phase changes again, errors and
        // closes from the I/O thread are collected instead of queued, and Connect can raise them
        // in order after the open.
        std::lock_guard lock(mLinkMutex);
        mLinkPhase = LinkPhase::Connecting;
        mConnectErrors.clear();
        mClosedWhileConnecting = false;
    }
    // Pings the last link never heard back about must not count against this one. Reset while nothing
    // is connected, so the worker's first ping on the new link is counted.
    {
        std::lock_guard lock(mPingMutex);
        pingAccCount = 0;
        mAnswerDueSince.reset();
    }
    mLastHeard = 0;
    // Cleared before connecting, because the server's open packet can arrive on the I/O thread
    // before Connect returns.
    mHandshakeDone = false;
    wsocket->SetSendTimeout(kDefaultSendTimeout);
    engine::WebSocketConnectOptions options;
    // What is left of the shared limit: if the TCP connect took 1200 of the 3000 ms, about 1800 ms
    // remain for TLS and the upgrade.
    options.connectTimeout = TimeLeft(deadline);
    options.handshakeTimeout = kHandshakeTimeout;
    options.openTimeout = options.connectTimeout;
    if (!wsocket->Connect(connected_url, options)) {
        {
            std::lock_guard lock(mLinkMutex);
            // Idle lets the next attempt start at once; LocalClosing would make it wait for a
            // close report.
            mLinkPhase = LinkPhase::Idle;
        }
        return FailConnect({"WebSocket connect refused"});
    }
    const bool open = wsocket->WaitUntilSettled(TimeLeft(deadline));

    std::vector<std::string> errors;
    bool closed = false;
    {
        // The collected reports are taken and the phase changed under one lock, so a callback
        // lands either in this batch or, after it, in the new phase's handling. None falls between
        // the two.
        std::lock_guard lock(mLinkMutex);
        errors = std::move(mConnectErrors);
        mConnectErrors.clear();
        closed = mClosedWhileConnecting;
        if (open && closed) {
            // A close packet during the connect leaves the WebSocket closing; its report is still to come.
            const bool socketClosed = wsocket->GetState() == engine::WebSocketState::Closed;
            // LocalClosing makes the next connect wait for the coming report, and makes
            // OnSocketClosed drop it, since the close event is raised further down.
            mLinkPhase = socketClosed ? LinkPhase::Idle : LinkPhase::LocalClosing;
        } else if (open) {
            mLinkPhase = LinkPhase::Open;
        } else {
            // The failed attempt's own close report may still be on its way.
            mLinkPhase = closed ? LinkPhase::Idle : LinkPhase::LocalClosing;
        }
    }
    if (!open) {
        // Read before Close, which may change the state that tells a time-out from a failure.
        const bool unsettled = wsocket->GetState() == engine::WebSocketState::Connecting;
        wsocket->Close();  // gives up an attempt that has not settled; nothing when it has
        if (errors.empty()) {
            errors.push_back(unsettled ? "WebSocket connect timed out" : "WebSocket connect failed");
        }
        return FailConnect(errors);
    }

    // Asked again, because the link may have dropped since WaitUntilSettled returned.
    wsConnected = !closed && wsocket->IsOpen();
    // Processing resumes here after a Shutdown. Clearing the send time keeps a ping from the
    // earlier run from delaying the first one on this link.
    if (!sio_running) {
        sio_running = true;
        pingSendTime = 0;
    }
    RaiseEvent(SocketIOEvent("open"));
    for (const std::string& error : errors) {
        RaiseEvent(SocketIOEvent("error", Json(error)));
    }
    // A peer that ends the session during the connect gives handlers an open followed by a close,
    // and the result is still true. Callers that need a live link ask IsConnected.
    if (closed) {
        RaiseEvent(SocketIOEvent("close"));
    }
    return true;
}

// A missing address leaves connected_url alone, so a later Connect with an empty url still goes to
// the last server.
bool SocketIOComponent::Connect(const std::optional<ServiceAddress>& address) {
    if (!address) {
        if (wsConnected) {
            return true;
        }
        HookSocket();
        return FailConnect({"Invalid service address"});
    }
    return Connect(address->GetSocketConnectURL());
}

// Handlers see the errors first and the close last, and have run by the time Connect returns
// false.
bool SocketIOComponent::FailConnect(const std::vector<std::string>& errors) {
    wsConnected = false;
    engine::Debug::LogWarning("wsocket.Connect(" + connected_url + ") failed.");
    for (const std::string& error : errors) {
        RaiseEvent(SocketIOEvent("error", Json(error)));
    }
    RaiseEvent(SocketIOEvent("close"));
    return false;
}

// A new connection can start only once the last one has closed and its close report has been taken.
bool SocketIOComponent::WaitForPreviousClose(SteadyClock::time_point deadline) {
    std::unique_lock lock(mLinkMutex);
    // OnSocketClosed wakes this wait when it moves the phase to Idle. False means the deadline
    // passed with the old link still closing.
    if (!mLinkChanged.wait_until(lock, deadline, [this] { return mLinkPhase != LinkPhase::LocalClosing; })) {
        return false;
    }
    mLinkPhase = LinkPhase::Idle;
    return true;
}

std::chrono::milliseconds SocketIOComponent::TimeLeft(SteadyClock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
    // Rounded up and never below 1 ms, so a limit that has run out does not become a zero or
    // negative time-out: 0.4 ms left gives 1, and so does a deadline 250 ms past.
    return std::max(left, std::chrono::milliseconds(1));
}

void SocketIOComponent::Close() {
    // On a link that is not open this does nothing, and raises no close event either.
    if (!wsocket->IsOpen()) {
        return;
    }
    CloseSocket("Close", true);
}

void SocketIOComponent::CloseSocket(std::string_view operation, bool sayGoodbye) {
    if (sayGoodbye) {
        // The goodbyes go out while the socket can still send, so they must precede the
        // WebSocket's own close.
        SendPacket(Packet(EnginePacketType::MESSAGE, SocketPacketType::SPT_DISCONNECT, Json()));
        SendPacket(Packet(EnginePacketType::CLOSE));
    }
    bool wasOpen = false;
    {
        std::lock_guard lock(mLinkMutex);
        wasOpen = mLinkPhase == LinkPhase::Open;
        if (wasOpen) {
            // Changed before wsocket->Close, whose callback may run at once on the I/O thread:
            // finding Open there, it would queue a second close event. The lock is released first
            // because that callback takes it too.
            mLinkPhase = LinkPhase::LocalClosing;
        }
    }
    wsocket->Close(kNormalClosure, "Close called by " + std::string(operation));
    wsConnected = false;
    // A close the peer made first has been queued already.
    if (wasOpen) {
        RaiseEvent(SocketIOEvent("close"));
    }
}

void SocketIOComponent::Shutdown() {
    {
        // The flag changes under the worker's mutex, so the change cannot slip between the
        // worker's check and its wait. Otherwise the wake could be missed and join held up for a
        // whole ping period.
        std::lock_guard lock(mWorkerMutex);
        isSendThreading = false;
    }
    mWorkerWake.notify_all();
    if (sendThread.joinable()) {
        // Joined before closing, so no ping is sent while the link goes down.
        sendThread.join();
    }
    // Events still queued stay there until Connect or StartSocketIOProcess turns processing on
    // again.
    sio_running = false;
    if (wsocket->IsOpen()) {
        CloseSocket("Shutdown", true);
    }
}

// The data travels as a JSON string, not as a nested object: event login with data {"id":7} is
// sent as 42["login","{\"id\":7}"].
bool SocketIOComponent::EmitEncodedData(std::string_view eventName, std::string_view data) {
    // Built as a JSON array, so that the frame is well formed whatever the texts hold.
    Json arguments = Json::MakeArray();
    arguments.Append(Json(eventName));
    arguments.Append(Json(data));
    std::string frame;
    try {
        frame = encoder.Encode(
            Packet(EnginePacketType::MESSAGE, SocketPacketType::SPT_EVENT, std::move(arguments)));
    } catch (const std::exception& error) {
        // An encoding failure is only logged, as the link itself is fine; a failed send also
        // raises an error event.
        engine::Debug::LogError(std::string("EmitEncodedData(") + std::string(eventName) +
                                ") : " + error.what());
        return false;
    }
    if (!wsocket->Send(std::move(frame))) {
        RaiseEvent(SocketIOEvent("error", Json("Send failed: the connection is not open")));
        return false;
    }
    return true;
}

// Called from all three threads: goodbyes on the main one, pongs on the I/O thread, pings on the
// worker. They share encoder without a lock, so Encode must not keep state between calls.
bool SocketIOComponent::SendPacket(const Packet& packet) {
    return wsocket->Send(encoder.Encode(packet));
}

// --- the per-frame process (main thread) ---

void SocketIOComponent::SocketIOProcess() {
    if (!sio_running) {
        return;
    }
    wsConnected = wsocket->IsOpen();

    std::deque<SocketIOEvent> events;
    std::vector<std::string> lines;
    {
        std::lock_guard lock(eventQueueLock);
        // Swapping keeps the lock short. What other threads queue during the dispatch waits for
        // the next call.
        events.swap(eventQueue);
        lines.swap(mDeferredLog);
    }
    for (const std::string& line : lines) {
        engine::Debug::LogWarning(line);
    }
    // Dispatched outside the lock: a handler may close, connect or send.
    for (const SocketIOEvent& event : events) {
        Dispatch(event);
    }
    CheckPingExpiry();
}

// Wall time, not game time: the time scale and a loaded machine's frame rate must not change when a link
// counts as dead.
void SocketIOComponent::CheckPingExpiry() {
    std::optional<SteadyClock::time_point> dueSince;
    {
        std::lock_guard lock(mPingMutex);
        // Copied out so that the mutex is not held when CloseSocket runs the close handlers.
        dueSince = mAnswerDueSince;
    }
    if (!wsConnected || !dueSince) {
        return;
    }
    const SteadyClock::time_point lastHeard{SteadyClock::duration(mLastHeard.load())};
    // The later of the two times counts, so a link that still delivers frames survives a late
    // pong. With a ping waiting since second 0, a last frame at second 6 and a 10 s time-out, the
    // link expires at second 16.
    if (SteadyClock::now() - std::max(*dueSince, lastHeard) >=
        std::chrono::milliseconds(pingTimeout.load())) {
        engine::Debug::LogWarning("SocketIOComponent.SocketIOProcess() : 소켓 핑체크 만료 카운트 도달!");
        // No goodbye is sent, since the peer has stopped answering.
        CloseSocket("SocketIOProcess", false);
    }
}

void SocketIOComponent::RaiseEvent(SocketIOEvent event) {
    if (mDestroying) {
        return;
    }
    // An event raised here overtakes those still queued: after Close, the close handlers run
    // before messages that arrived earlier but were not yet dispatched.
    if (IsMainThread()) {
        Dispatch(event);
        return;
    }
    std::lock_guard lock(eventQueueLock);
    eventQueue.push_back(std::move(event));
}

void SocketIOComponent::DeferLog(std::string line) {
    std::lock_guard lock(eventQueueLock);
    mDeferredLog.push_back(std::move(line));
}

void SocketIOComponent::Dispatch(const SocketIOEvent& event) {
    const auto found = handlers.find(event.name);
    if (found == handlers.end()) {
        engine::Debug::Log(">>> event:" + event.name + " not in handler.");
        return;
    }
    // A copy: a handler may register further handlers.
    const std::vector<Handler> eventHandlers = found->second;
    for (const Handler& handler : eventHandlers) {
        // Each handler is guarded on its own. An exception that escaped would skip the remaining
        // handlers and, from SocketIOProcess, lose the rest of the batch it holds locally.
        try {
            handler(event);
        } catch (const std::exception& error) {
            engine::Debug::LogError(">>> event:" + event.name + ", exception:" + error.what());
        } catch (...) {
            engine::Debug::LogError(">>> event:" + event.name + ", exception:unknown");
        }
    }
}

// --- the WebSocket's I/O thread ---

void SocketIOComponent::HookSocket() {
    // Each Connect comes through here, but one registration serves every later link, as wsocket is
    // kept across reconnects.
    if (bRegisteredFunctions) {
        return;
    }
    bRegisteredFunctions = true;
    // The open is reported by Connect itself, on the main thread.
    wsocket->SetMessageHandler([this](const std::string& text) { OnSocketMessage(text); });
    wsocket->SetErrorHandler([this](const std::string& message) { OnSocketError(message); });
    wsocket->SetCloseHandler([this](std::uint16_t, const std::string&) { OnSocketClosed(); });
}

void SocketIOComponent::OnSocketError(const std::string& message) {
    {
        std::lock_guard lock(mLinkMutex);
        // While connecting, errors wait for Connect, which raises them on the main thread.
        if (mLinkPhase == LinkPhase::Connecting) {
            mConnectErrors.push_back(message);
            return;
        }
    }
    RaiseEvent(SocketIOEvent("error", Json(message)));
}

void SocketIOComponent::OnSocketClosed() {
    bool report = false;
    {
        std::lock_guard lock(mLinkMutex);
        // Only an Open link raises an event here. While connecting, the close is noted for
        // Connect; in LocalClosing it completes a close reported elsewhere.
        switch (mLinkPhase) {
            case LinkPhase::Connecting:
                mClosedWhileConnecting = true;
                break;
            case LinkPhase::LocalClosing:
                mLinkPhase = LinkPhase::Idle;
                break;
            case LinkPhase::Open:
                mLinkPhase = LinkPhase::Idle;
                report = true;
                break;
            case LinkPhase::Idle:
                break;
        }
    }
    // Lets a Connect held in WaitForPreviousClose go on.
    mLinkChanged.notify_all();
    if (report) {
        wsConnected = false;
        RaiseEvent(SocketIOEvent("close"));
    }
}

void SocketIOComponent::OnSocketMessage(const std::string& text) {
    // Noted before decoding, so even a malformed frame proves the link alive to CheckPingExpiry.
    mLastHeard = SteadyClock::now().time_since_epoch().count();
    Decoder::Result decoded;
    try {
        decoded = decoder.Decode(text);
    } catch (const SocketIOException& error) {
        // An undecodable frame costs only itself; the link stays up.
        RaiseEvent(SocketIOEvent("error", Json(error.what())));
        return;
    }
    if (!decoded.jsonError.empty()) {
        DeferLog(decoded.jsonError);
    }
    const Packet& packet = decoded.packet;
    switch (packet.enginePacketType) {
        case EnginePacketType::OPEN:
            OnOpenPacket(packet);
            break;
        case EnginePacketType::CLOSE:
            OnClosePacket();
            break;
        case EnginePacketType::PING:
            // Answered directly on the I/O thread, so a slow frame on the main thread does not
            // delay the pong.
            SendPacket(Packet(EnginePacketType::PONG));
            break;
        case EnginePacketType::PONG:
            OnPongPacket();
            break;
        case EnginePacketType::MESSAGE:
            OnMessagePacket(packet, text.size());
            break;
        default:
            break;
    }
}

// The peer ends the session: the link goes with it, so that the next connect opens a new one.
void SocketIOComponent::OnClosePacket() {
    bool report = false;
    {
        std::lock_guard lock(mLinkMutex);
        if (mLinkPhase == LinkPhase::Open) {
            mLinkPhase = LinkPhase::LocalClosing;  // this is the close report; the WebSocket's is dropped
            report = true;
        } else if (mLinkPhase == LinkPhase::Connecting) {
            mClosedWhileConnecting = true;  // Connect reports it once the open is through
        } else {
            return;
        }
    }
    wsConnected = false;
    // Comes after the phase change, so that the WebSocket's own close report is already known to
    // be a duplicate.
    wsocket->Close(kNormalClosure, "close by peer");
    if (report) {
        RaiseEvent(SocketIOEvent("close", Json("close by peer")));
    }
}

void SocketIOComponent::OnOpenPacket(const Packet& packet) {
    // Taken as a new handshake, a stray open packet would leave the signed-in session waiting for a
    // welcome that never comes.
    if (mHandshakeDone.exchange(true)) {
        DeferLog("SocketIOComponent : an open packet after the handshake, ignored");
        return;
    }
    // An interval of 0 or below would stop the pings and divide the expiry limit by zero: keep ours.
    if (const std::optional<int64_t> interval = ReadMilliseconds(packet, "pingInterval");
        interval && *interval > 0) {
        pingInterval = static_cast<int32_t>(*interval);
    }
    // A value the server omits, or one refused here, keeps the previous setting, which may come
    // from an earlier link.
    if (const std::optional<int64_t> timeout = ReadMilliseconds(packet, "pingTimeout");
        timeout && *timeout >= 0) {
        pingTimeout = static_cast<int32_t>(*timeout);
    }
    // Comes in addition to the open that Connect raises, so open handlers can run twice on one
    // link: for the upgrade, and again once the ping times are stored.
    RaiseEvent(SocketIOEvent("open"));
}

void SocketIOComponent::OnPongPacket() {
    const SteadyClock::duration elapsed =
        SteadyClock::now().time_since_epoch() - SteadyClock::duration(pingSendTime);
    // Counted from the latest ping sent and cut at the cap: 12500 ms is reported as 10000.
    const int64_t milliseconds = std::min<int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), kMaxPongMilliseconds);
    {
        // A pong nobody pinged for answers nothing.
        std::lock_guard lock(mPingMutex);
        // The waiting time is cleared only when no ping is left unanswered: after three pings and
        // two pongs the count is 1, and the first ping's time still stands.
        if (pingAccCount > 0 && --pingAccCount == 0) {
            mAnswerDueSince.reset();
        }
    }
    RaiseEvent(SocketIOEvent("pong", Json(milliseconds)));
}

void SocketIOComponent::OnMessagePacket(const Packet& packet, std::size_t frameLength) {
    if (packet.socketPacketType != SocketPacketType::SPT_EVENT || !packet.json) {
        return;
    }
    try {
        RaiseEvent(parser.Parse(*packet.json));
    } catch (const SocketIOException& error) {
        // The frame itself stays out of the report: it may carry a whole request.
        std::string message = error.what();
        const std::string name = Parser::EventNameOf(*packet.json);
        if (!name.empty()) {
            message += " (event " + name + ")";
        }
        // SocketErrorLog::CauseOf cuts a message at this wording. Keep the text equal to
        // kFrameLengthNote and keep it last, or equal faults in frames of different sizes count as
        // separate causes.
        message += " (frame of " + std::to_string(frameLength) + " characters)";
        RaiseEvent(SocketIOEvent("error", Json(message)));
    }
}

// --- the ping worker ---

void SocketIOComponent::SendPingWhenDue() {
    if (!wsConnected) {
        return;
    }
    const SteadyClock::rep now = SteadyClock::now().time_since_epoch().count();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(SteadyClock::duration(now - pingSendTime.load()))
            .count();
    // Elapsed time is in whole seconds, cut down: with an interval of 3000 ms, 2.9 s counts as 2
    // and sends nothing. A negative value, from a send time ahead of the clock, sends at once and
    // sets it right.
    if (elapsed < 0 || static_cast<double>(pingInterval) / 1000.0 <= static_cast<double>(elapsed)) {
        pingSendTime = now;
        {
            std::lock_guard lock(mPingMutex);
            // Counted before sending, so that a quick pong finds a ping to answer. Only the first
            // unanswered ping sets the time; later ones must not push the expiry back.
            if (pingAccCount++ == 0) {
                mAnswerDueSince = SteadyClock::time_point(SteadyClock::duration(now));
            }
        }
        SendPacket(Packet(EnginePacketType::PING));
    }
}

void SocketIOComponent::PingLoop() {
    while (isSendThreading) {
        // An exception leaving the thread's function would end the program; caught here, it costs
        // one round.
        try {
            SendPingWhenDue();
        } catch (const std::exception& error) {
            DeferLog("doSendPing Thread:" + GameCore::Utils::DLogger::LocalTimeText() +
                     " Abort Exception:" + error.what() + "!");
        }
        std::unique_lock lock(mWorkerMutex);
        // The condition ends the wait at once on Shutdown and keeps a spurious wake-up from
        // shortening the period.
        mWorkerWake.wait_for(lock, kPingPeriod, [this] { return !isSendThreading; });
    }
}

}  // namespace SocketIO
