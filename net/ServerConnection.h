#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/NetworkPresenter.h"
#include "net/ResponseError.h"
#include "net/SocketErrorLog.h"
#include "net/SocketEvent.h"
#include "net/SocketIOComponent.h"
#include "net/SocketIOState.h"

// The one socket and where it points: the web server, or during an online match the match's game server.
// Keeps the connection up (a reconnect a second after every close while the application runs) and lets
// requests wait for it. Main thread only; Update runs once per frame.
class ServerConnection {
public:
    using ServerInfoCompletion = std::function<void(ResponseError)>;
    // Fetches the server information with a time-out in seconds, and reports its code.
    using ServerInfoSource = std::function<void(int32_t timeOutSeconds, ServerInfoCompletion)>;
    using ConnectCallback = std::function<void(bool connected)>;
    // Seconds on a steady wall clock.
    using WallClock = std::function<double()>;

    static constexpr int32_t kDefaultPort = 80;
    static constexpr int32_t kServerInfoTimeOutSeconds = 3;
    static constexpr float kReconnectDelaySeconds = 1.0f;

    ServerConnection(NetworkPresenter& presenter, ServerInfoSource serverInfo);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Creates the transport, registers the connection events and starts the ping worker.
    void Start();
    // Drops the transport without raising any event.
    void Shutdown();
    // Per frame: the connect waits, the reconnect timer, then the transport's event delivery.
    void Update();

    // The clock of the reconnect delay; a steady clock unless a test sets its own. The delay is wall time:
    // a connect that held the main thread is followed by fast frames that would use up a delay in frames.
    void SetWallClock(WallClock clock) { mWallClock = std::move(clock); }

    // Whether the device has an internet route; true unless told otherwise.
    void SetInternetReachability(std::function<bool()> isReachable) {
        mInternetReachable = std::move(isReachable);
    }

    void SetDomain(std::string hostURL);
    void SetHostURL(const std::string& url, int32_t port, bool isOverride);
    void SetPVPServerHost(std::string url, int32_t port);
    void SetGameMode(bool isPVPSocketState) { mIsPVPSocketState = isPVPSocketState; }
    std::string GetSocketConnectURL() const;

    void ConnectToSocket(std::function<void()> callback);
    void RequestConnect(double timeoutSeconds, bool indicator, ConnectCallback callback);
    void RequestWaitForConnect(float waitSeconds, ConnectCallback callback, double timeOutSeconds);
    void RequestServerInfo(ServerInfoCompletion response, bool caching);
    // Closes the connection the server knows by this id; its close handling has run when this returns.
    bool CloseToSocketID(const std::string& socketID);
    // The game server's welcome: the connection is up under that id. No connect event is raised: the
    // game server's sign-in follows instead.
    void AcceptGameServerWelcome(std::string socketID);
    // Moves the socket to the match's game server (game mode) or back to the web server, whose address
    // is the cached one. The game queue is the pipeline's to empty.
    void ChangeServerSocket(bool bGameServer, std::string gameServerIP = {}, int32_t gameServerPort = 0);

    bool IsConnected() const { return CurrentSocketState == SocketIOState::Connected; }
    bool IsClosedSocket() const { return CurrentSocketState == SocketIOState::Close; }
    bool IsConnectInternet() const { return !mInternetReachable || mInternetReachable(); }
    bool IsConnectServer() const { return IsConnectInternet() && mSocket && IsConnected(); }
    bool IsGameMode() const { return mIsPVPSocketState; }
    SocketIOState GetState() const { return CurrentSocketState; }
    const std::string& GetHostURL() const { return mHostURL; }
    int32_t GetHostPort() const { return mHostPort; }
    const std::string& GetWebSocketID() const { return mWebSocketID; }

    // The transport, for the reply handlers and the sender; null before Start.
    SocketIO::SocketIOComponent* GetSocket() { return mSocket.get(); }

    template <class T>
    T* GetEvent();

private:
    struct ConnectWait {
        double deadline = 0.0;  // real time
        bool showedIndicator = false;
        ConnectCallback callback;
    };
    struct DelayedConnect {
        double dueGameTime = 0.0;
        double timeOutSeconds = 0.0;
        ConnectCallback callback;
    };

    void OnWelcome(const SocketIO::SocketIOEvent& event);
    void OnClose();
    void OnError(const SocketIO::SocketIOEvent& event);
    void RunConnectWaits();
    void RunDelayedConnects();
    void RunReconnect();

    NetworkPresenter& mPresenter;
    ServerInfoSource mServerInfo;
    std::function<bool()> mInternetReachable;
    WallClock mWallClock;
    std::unique_ptr<SocketIO::SocketIOComponent> mSocket;

    SocketIOState CurrentSocketState = SocketIOState::Close;
    bool mIsRequestHostInfo = false;
    std::string mHostURL;
    int32_t mHostPort = kDefaultPort;
    std::string mHostPVPServerURL;
    int32_t mHostPVPServerPort = kDefaultPort;
    bool mIsPVPSocketState = false;
    std::string mGameServerIP;
    int32_t mGameServerPort = kDefaultPort;
    std::string mWebSocketID;

    ConnectSocketEvent mConnectSocketEvent;
    CloseSocketEvent mCloseSocketEvent;
    std::vector<ConnectWait> mConnectWaits;
    std::vector<DelayedConnect> mDelayedConnects;
    std::optional<double> mReconnectDue;  // wall-clock seconds
    SocketErrorLog mErrorLog;
};

template <>
inline ConnectSocketEvent* ServerConnection::GetEvent<ConnectSocketEvent>() {
    return &mConnectSocketEvent;
}

template <>
inline CloseSocketEvent* ServerConnection::GetEvent<CloseSocketEvent>() {
    return &mCloseSocketEvent;
}
