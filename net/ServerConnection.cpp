/*
 * Keeps one socket connected to the web server or, in PVP state, to the game server. Connecting
 * first obtains the host, then opens the socket, and the state becomes Connected only when a
 * welcome arrives. A close schedules a reconnect. Timers and waiting callers advance only in
 * Update, so it has to be called regularly between Start and Shutdown.
 */
#include "net/ServerConnection.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/DLogger.h"
#include "net/RSConnected.h"
#include "net/ServiceAddress.h"
#include "net/WebExtensions.h"

namespace {

// A target given with its scheme ("ws://host:port", "wss://host") keeps its own port; a bare host takes
// the port beside it.
std::optional<ServiceAddress> ResolveTarget(const std::string& ip, int32_t port) {
    std::optional<ServiceAddress> address = ServiceAddress::Parse(ip);
    if (address && ip.find("://") == std::string::npos) {
        if (port <= 0 || port > 65535) {
            return std::nullopt;
        }
        address->port = static_cast<uint16_t>(port);
    }
    return address;
}

// A monotonic clock, so changing the device's time neither hastens nor delays the reconnect.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ServerConnection::ServerConnection(NetworkPresenter& presenter, ServerInfoSource serverInfo)
    : mPresenter(presenter), mServerInfo(std::move(serverInfo)), mWallClock(&SteadySeconds) {}

ServerConnection::~ServerConnection() {
    // The socket's handlers capture this, so the socket must go before the object does.
    Shutdown();
}

// Drops all connect and close listeners, so they must be added after this call. The handlers are
// registered before the socket process starts.
void ServerConnection::Start() {
    CurrentSocketState = SocketIOState::Close;
    mIsRequestHostInfo = false;
    mConnectSocketEvent.RemoveAllListeners();
    mCloseSocketEvent.RemoveAllListeners();
    mSocket = std::make_unique<SocketIO::SocketIOComponent>();
    mSocket->RegisterOn(
        "open", [this](const SocketIO::SocketIOEvent&) { CurrentSocketState = SocketIOState::Request; });
    mSocket->RegisterOn("close", [this](const SocketIO::SocketIOEvent&) { OnClose(); });
    mSocket->RegisterOn("error", [this](const SocketIO::SocketIOEvent& event) { OnError(event); });
    mSocket->RegisterOn("pong", [](const SocketIO::SocketIOEvent&) {});
    mSocket->RegisterOn<RSConnected>([this](const SocketIO::SocketIOEvent& event) { OnWelcome(event); });
    mSocket->StartSocketIOProcess();
}

void ServerConnection::Shutdown() {
    mIsRequestHostInfo = false;
    mConnectSocketEvent.RemoveAllListeners();
    mCloseSocketEvent.RemoveAllListeners();
    // Callers still waiting are discarded without being called.
    mConnectWaits.clear();
    mDelayedConnects.clear();
    mReconnectDue.reset();
    if (mSocket) {
        mSocket->Shutdown();
        mSocket.reset();
    }
    CurrentSocketState = SocketIOState::Close;
}

// The waits are checked before the socket is processed, so a state change made during processing
// reaches them on the next Update.
void ServerConnection::Update() {
    RunReconnect();
    RunDelayedConnects();
    RunConnectWaits();
    if (mSocket) {
        mSocket->SocketIOProcess();
    }
}

void ServerConnection::SetDomain(std::string hostURL) {
    // Once this is non-empty, a caching RequestServerInfo answers at once without asking for the
    // host again.
    mHostURL = std::move(hostURL);
    mHostPort = kDefaultPort;
}

void ServerConnection::SetHostURL(const std::string& url, int32_t port, bool isOverride) {
    if (url.empty()) {
        return;
    }
    // In PVP state the arguments give way to the stored PVP host; otherwise the target changes
    // only with isOverride.
    if (mIsPVPSocketState) {
        mGameServerIP = mHostPVPServerURL;
        mGameServerPort = mHostPVPServerPort;
    } else if (isOverride) {
        mGameServerIP = url;
        mGameServerPort = port;
    }
}

void ServerConnection::SetPVPServerHost(std::string url, int32_t port) {
    mHostPVPServerURL = std::move(url);
    mHostPVPServerPort = port;
}

std::string ServerConnection::GetSocketConnectURL() const {
    const std::optional<ServiceAddress> address = ResolveTarget(mGameServerIP, mGameServerPort);
    return address ? address->GetSocketConnectURL() : std::string();
}

// The callback means the attempt has been made or was not possible, not that the socket is
// connected; callers must read the state. It runs at once when a connection is already open or
// under way.
void ServerConnection::ConnectToSocket(std::function<void()> callback) {
    if (!mSocket || !IsClosedSocket() || !IsConnectInternet()) {
        if (callback) {
            callback();
        }
        return;
    }
    RequestServerInfo(
        [this, callback = std::move(callback)](ResponseError code) {
            // The answer may come later, so the state is checked again: another connect or a
            // Shutdown may have happened meanwhile.
            if (code == ResponseError::NONE && IsClosedSocket() && mSocket) {
                SetHostURL(mHostURL, mHostPort, true);
                CurrentSocketState = SocketIOState::Request;
                // A failed connect raises the close inside, so the state is Close again when it returns.
                mSocket->Connect(ResolveTarget(mGameServerIP, mGameServerPort));
            }
            if (callback) {
                callback();
            }
        },
        true);
}

// The callback gets the final result: at once if already connected or if the attempt failed,
// otherwise from RunConnectWaits. The timeout starts after the host is known, so fetching the host
// does not count against it.
void ServerConnection::RequestConnect(double timeoutSeconds, bool indicator, ConnectCallback callback) {
    if (IsConnected()) {
        if (callback) {
            callback(true);
        }
        return;
    }
    ConnectToSocket([this, timeoutSeconds, indicator, callback = std::move(callback)]() mutable {
        if (!callback) {
            return;
        }
        if (CurrentSocketState != SocketIOState::Request) {
            callback(IsConnected());
            return;
        }
        ConnectWait wait;
        wait.deadline = engine::Time::RealtimeSinceStartup() + timeoutSeconds;
        if (indicator && !mPresenter.IsIndicate()) {
            mPresenter.StartIndicator(true, 0.0, NetworkPresenter::kIndicatorTextId);
            // Only a wait that started the indicator itself stops it later.
            wait.showedIndicator = true;
        }
        wait.callback = std::move(callback);
        mConnectWaits.push_back(std::move(wait));
    });
}

void ServerConnection::RequestWaitForConnect(float waitSeconds, ConnectCallback callback,
                                             double timeOutSeconds) {
    if (engine::Application::IsQuitting()) {
        // While quitting, the callback is dropped and never called.
        return;
    }
    mDelayedConnects.push_back({engine::Time::GameTime() + waitSeconds, timeOutSeconds, std::move(callback)});
}

// The order of the checks matters: a known host needs neither the network nor a free request slot.
// Only one host request runs at a time, and a second caller gets an error instead of joining it.
void ServerConnection::RequestServerInfo(ServerInfoCompletion response, bool caching) {
    if (mIsPVPSocketState || (caching && !mHostURL.empty())) {
        response(ResponseError::NONE);
        return;
    }
    if (mIsRequestHostInfo) {
        response(ResponseError::ALREADY_REQUEST_HOST_INFO);
        return;
    }
    if (!IsConnectInternet() || !mServerInfo) {
        response(ResponseError::DONT_CONNECT);
        return;
    }
    mIsRequestHostInfo = true;
    mServerInfo(kServerInfoTimeOutSeconds, [this, response = std::move(response)](ResponseError code) {
        // Cleared before the response, which may itself ask again.
        mIsRequestHostInfo = false;
        response(code);
    });
}

bool ServerConnection::CloseToSocketID(const std::string& socketID) {
    // An id from an earlier connection does not match, so it cannot close the current one.
    if (socketID.empty() || socketID != mWebSocketID || !mSocket || !mSocket->IsConnected()) {
        return false;
    }
    mSocket->Close();
    return true;
}

void ServerConnection::ChangeServerSocket(bool bGameServer, std::string gameServerIP,
                                          int32_t gameServerPort) {
    mIsPVPSocketState = bGameServer;
    if (bGameServer) {
        SetPVPServerHost(std::move(gameServerIP), gameServerPort);
    } else {
        SetPVPServerHost({}, 0);
    }
    // The new target is stored before the close, so any reconnect from here on uses it. If the
    // state is not yet Close, the next call connects nothing and the reconnect set by OnClose does
    // it.
    CloseToSocketID(mWebSocketID);
    ConnectToSocket(nullptr);
}

void ServerConnection::OnWelcome(const SocketIO::SocketIOEvent& event) {
    if (!event.data || !event.data->IsString()) {
        return;
    }
    const std::optional<RSConnected> welcome =
        WebExtensions::MakePacketToClass<RSConnected>(event.data->AsString());
    if (!welcome) {
        return;
    }
    mWebSocketID = welcome->socketid;
    // Set before the event, so listeners already see the connection as made.
    CurrentSocketState = SocketIOState::Connected;
    mConnectSocketEvent.Invoke();
}

void ServerConnection::AcceptGameServerWelcome(std::string socketID) {
    // Unlike OnWelcome, this does not raise mConnectSocketEvent.
    mWebSocketID = std::move(socketID);
    CurrentSocketState = SocketIOState::Connected;
}

void ServerConnection::OnClose() {
    mErrorLog.Reset();  // the next connection reports its own errors
    mIsRequestHostInfo = false;
    CurrentSocketState = SocketIOState::Close;
    if (engine::Application::IsQuitting()) {
        return;
    }
    mCloseSocketEvent.Invoke();
    // Each close pushes the due time back to a full delay from now.
    mReconnectDue = mWallClock() + kReconnectDelaySeconds;
}

void ServerConnection::OnError(const SocketIO::SocketIOEvent& event) {
    const std::string message = event.data && event.data->IsString() ? event.data->AsString() : "unknown";
    if (mErrorLog.IsNewCause(message)) {
        engine::Debug::LogWarning("Socket error: " + message);
    }
}

void ServerConnection::RunReconnect() {
    if (!mReconnectDue || mWallClock() < *mReconnectDue) {
        return;
    }
    // Cleared first, so a close during the connect can schedule the next attempt.
    mReconnectDue.reset();
    ConnectToSocket(nullptr);
}

void ServerConnection::RunDelayedConnects() {
    if (mDelayedConnects.empty()) {
        return;
    }
    const double now = engine::Time::GameTime();
    // Due entries are moved out before any runs, since a callback may add new ones to
    // mDelayedConnects and invalidate iterators into it.
    std::vector<DelayedConnect> due;
    const auto firstLater =
        std::stable_partition(mDelayedConnects.begin(), mDelayedConnects.end(),
                              [now](const DelayedConnect& d) { return d.dueGameTime <= now; });
    std::move(mDelayedConnects.begin(), firstLater, std::back_inserter(due));
    mDelayedConnects.erase(mDelayedConnects.begin(), firstLater);
    for (DelayedConnect& delayed : due) {
        RequestConnect(delayed.timeOutSeconds, false, std::move(delayed.callback));
    }
}

void ServerConnection::RunConnectWaits() {
    if (mConnectWaits.empty()) {
        return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    std::vector<ConnectWait> finished;
    // A wait ends on connection or at its deadline. A close does not end it, so a reconnect in
    // time still counts as success.
    const auto firstWaiting =
        std::stable_partition(mConnectWaits.begin(), mConnectWaits.end(),
                              [&](const ConnectWait& w) { return IsConnected() || now >= w.deadline; });
    std::move(mConnectWaits.begin(), firstWaiting, std::back_inserter(finished));
    mConnectWaits.erase(mConnectWaits.begin(), firstWaiting);
    for (ConnectWait& wait : finished) {
        if (wait.showedIndicator) {
            mPresenter.StopIndicator();
        }
        // Asked anew for each wait, as an earlier callback may have closed the socket.
        // RequestConnect never queues an empty callback, so no check is needed.
        wait.callback(IsConnected());
    }
}
