#include "engine/net/WebSocketClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/HttpHeaders.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using ErrorCode = boost::system::error_code;

constexpr std::size_t kMaxCloseReasonBytes = 123;  // what fits in a close frame

class Connection;

// What a connection tells its client. Every call comes on the I/O thread.
class ConnectionListener {
public:
    virtual void OnConnectionOpen(const Connection& connection) = 0;
    virtual void OnConnectionMessage(const Connection& connection, const std::string& text) = 0;
    virtual void OnConnectionError(const Connection& connection, const std::string& message) = 0;
    virtual void OnConnectionClosed(const Connection& connection, std::uint16_t code,
                                    const std::string& reason) = 0;
    virtual std::chrono::milliseconds SendTimeout() const = 0;

protected:
    ~ConnectionListener() = default;
};

struct ConnectionSettings {
    Url url;
    WebSocketConnectOptions options;
    std::string extraCaFile;
};

// One connection's life, from name resolution to the last close. All of it runs on the I/O thread; each
// asynchronous step holds the connection alive and returns early once it has finished.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    virtual ~Connection() = default;
    virtual void Start() = 0;
    virtual void Send(std::string text) = 0;
    virtual void Close(std::uint16_t code, std::string reason) = 0;
    // Drops the connection without telling the listener.
    virtual void Abort() = 0;
};

bool IsIpLiteral(const std::string& host) {
    ErrorCode error;
    asio::ip::make_address(host, error);
    return !error;
}

// Certificates must chain to a trusted root and name the host we asked for; SNI lets shared hosts pick it.
bool ConfigurePeerVerification(SSL* ssl, const std::string& host) {
    if (IsIpLiteral(host)) {
        return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
    }
    return SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && SSL_set1_host(ssl, host.c_str()) == 1;
}

template <bool Secure>
class StreamConnection final : public Connection {
    using Layer = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
    using Socket = websocket::stream<Layer>;

public:
    StreamConnection(asio::io_context& io, ConnectionListener& listener, ConnectionSettings settings)
        : mListener(listener),
          mSettings(std::move(settings)),
          mResolver(io),
          mOpenTimer(io),
          mConnectTimer(io),
          mSendTimer(io) {
        if constexpr (Secure) {
            mTls.emplace(asio::ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(mTls->native_handle(), TLS1_2_VERSION);
            ErrorCode error;
            mTls->set_default_verify_paths(error);
            if (!mSettings.extraCaFile.empty()) {
                mTls->load_verify_file(mSettings.extraCaFile, error);
                if (error) {
                    mSetupError =
                        "cannot read the certificate file " + mSettings.extraCaFile + ": " + error.message();
                }
            }
            mTls->set_verify_mode(asio::ssl::verify_peer);
            mSocket.emplace(io, *mTls);
        } else {
            mSocket.emplace(io);
        }
    }

    void Start() override {
        if (!mSetupError.empty()) {
            Fail(mSetupError);
            return;
        }
        auto self = Self();
        if (mSettings.options.openTimeout.count() > 0) {
            // A server that answers the upgrade a byte at a time must not hold the opening past its limit.
            mOpenTimer.expires_after(mSettings.options.openTimeout);
            mOpenTimer.async_wait([self](ErrorCode error) {
                if (!error && !self->mFinished && !self->mOpen) {
                    self->Fail("opening the connection to " + self->mSettings.url.HostHeader() +
                               " timed out");
                }
            });
        }
        mConnectTimer.expires_after(mSettings.options.connectTimeout);
        mConnectTimer.async_wait([self](ErrorCode error) {
            if (!error) {
                self->OnConnectTimeout();
            }
        });
        mResolver.async_resolve(mSettings.url.host, std::to_string(mSettings.url.port),
                                [self](ErrorCode error, asio::ip::tcp::resolver::results_type results) {
                                    self->OnResolved(error, results);
                                });
    }

    void Send(std::string text) override {
        if (!mOpen || mCloseRequested || mFinished) {
            return;
        }
        mQueue.push_back(std::move(text));
        if (!mWriting) {
            WriteNext();
        }
    }

    void Close(std::uint16_t code, std::string reason) override {
        if (mFinished || mCloseRequested) {
            return;
        }
        if (!mOpen) {
            Finish(code, reason);
            return;
        }
        mCloseRequested = true;
        mCloseCode = code;
        mCloseReason = std::move(reason);
        if (!mWriting) {
            StartClose();
        }
    }

    void Abort() override {
        mFinished = true;
        CloseSocket();
    }

private:
    std::shared_ptr<StreamConnection> Self() {
        return std::static_pointer_cast<StreamConnection>(shared_from_this());
    }
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(*mSocket); }

    void OnConnectTimeout() {
        if (!mFinished && !mConnected) {
            Fail("connect to " + mSettings.url.HostHeader() + " timed out");
        }
    }

    void OnResolved(ErrorCode error, const asio::ip::tcp::resolver::results_type& results) {
        if (mFinished) {
            return;
        }
        if (error) {
            Fail("cannot resolve " + mSettings.url.host + ": " + error.message());
            return;
        }
        auto self = Self();
        Tcp().async_connect(results, [self](ErrorCode connectError, const asio::ip::tcp::endpoint&) {
            self->OnConnected(connectError);
        });
    }

    void OnConnected(ErrorCode error) {
        if (mFinished) {
            return;
        }
        if (error) {
            Fail("cannot connect to " + mSettings.url.HostHeader() + ": " + error.message());
            return;
        }
        mConnected = true;
        mConnectTimer.cancel();
        // Small game messages must not wait for the peer's delayed acknowledgement.
        ErrorCode ignored;
        Tcp().socket().set_option(asio::ip::tcp::no_delay(true), ignored);
        Tcp().expires_after(mSettings.options.handshakeTimeout);
        if constexpr (Secure) {
            if (!ConfigurePeerVerification(mSocket->next_layer().native_handle(), mSettings.url.host)) {
                Fail("cannot set up certificate checks for " + mSettings.url.host);
                return;
            }
            auto self = Self();
            mSocket->next_layer().async_handshake(asio::ssl::stream_base::client, [self](ErrorCode tlsError) {
                if (self->mFinished) {
                    return;
                }
                if (tlsError) {
                    self->Fail("TLS handshake with " + self->mSettings.url.host +
                               " failed: " + tlsError.message());
                    return;
                }
                self->StartUpgrade();
            });
        } else {
            StartUpgrade();
        }
    }

    void StartUpgrade() {
        // From here the WebSocket layer keeps its own time limits.
        Tcp().expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = mSettings.options.handshakeTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        mSocket->set_option(timeouts);
        mSocket->set_option(websocket::stream_base::decorator(
            [headers = mSettings.options.headers](websocket::request_type& request) {
                for (const auto& [name, value] : headers) {
                    request.set(name, value);
                }
            }));
        mSocket->text(true);
        auto self = Self();
        mSocket->async_handshake(mSettings.url.HostHeader(), mSettings.url.target,
                                 [self](ErrorCode error) { self->OnUpgraded(error); });
    }

    void OnUpgraded(ErrorCode error) {
        if (mFinished) {
            return;
        }
        if (error) {
            Fail("WebSocket handshake with " + mSettings.url.HostHeader() + " failed: " + error.message());
            return;
        }
        mOpen = true;
        mOpenTimer.cancel();
        mListener.OnConnectionOpen(*this);
        if (!mFinished) {
            ReadNext();
        }
    }

    void ReadNext() {
        auto self = Self();
        mSocket->async_read(mReadBuffer, [self](ErrorCode error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        // Our own closing handshake ends the read as well; its completion reports the close.
        if (mFinished || (error && mClosing)) {
            return;
        }
        if (error == websocket::error::closed) {
            const websocket::close_reason& closeReason = mSocket->reason();
            Finish(static_cast<std::uint16_t>(closeReason.code),
                   std::string(closeReason.reason.data(), closeReason.reason.size()));
            return;
        }
        if (error) {
            Fail("connection to " + mSettings.url.HostHeader() + " broke: " + error.message());
            return;
        }
        const bool isText = mSocket->got_text();
        std::string text = beast::buffers_to_string(mReadBuffer.data());
        mReadBuffer.consume(mReadBuffer.size());
        // Binary messages are no part of the protocols carried here.
        if (isText) {
            mListener.OnConnectionMessage(*this, text);
        }
        if (!mFinished) {
            ReadNext();
        }
    }

    void WriteNext() {
        mWriting = true;
        const std::uint64_t write = ++mWriteCount;
        auto self = Self();
        mSendTimer.expires_after(mListener.SendTimeout());
        mSendTimer.async_wait([self, write](ErrorCode error) {
            if (!error && !self->mFinished && self->mWriting && self->mWriteCount == write) {
                self->Fail("sending to " + self->mSettings.url.HostHeader() + " timed out");
            }
        });
        mSocket->async_write(asio::buffer(mQueue.front()),
                             [self](ErrorCode error, std::size_t) { self->OnWritten(error); });
    }

    void OnWritten(ErrorCode error) {
        mWriting = false;
        mSendTimer.cancel();
        if (mFinished) {
            return;
        }
        if (error) {
            Fail("sending to " + mSettings.url.HostHeader() + " failed: " + error.message());
            return;
        }
        mQueue.pop_front();
        if (!mQueue.empty()) {
            WriteNext();
        } else if (mCloseRequested) {
            StartClose();
        }
    }

    void StartClose() {
        mClosing = true;
        std::string reason = mCloseReason.substr(0, kMaxCloseReasonBytes);
        auto self = Self();
        mSocket->async_close(websocket::close_reason(static_cast<websocket::close_code>(mCloseCode), reason),
                             [self](ErrorCode) { self->Finish(self->mCloseCode, self->mCloseReason); });
    }

    void Fail(const std::string& message) {
        if (mFinished) {
            return;
        }
        mListener.OnConnectionError(*this, message);
        Finish(WebSocketClient::kAbnormalClosure, message);
    }

    void Finish(std::uint16_t code, const std::string& reason) {
        if (mFinished) {
            return;
        }
        mFinished = true;
        CloseSocket();
        mListener.OnConnectionClosed(*this, code, reason);
    }

    void CloseSocket() {
        mOpenTimer.cancel();
        mConnectTimer.cancel();
        mSendTimer.cancel();
        mResolver.cancel();
        ErrorCode ignored;
        Tcp().socket().close(ignored);
    }

    ConnectionListener& mListener;
    ConnectionSettings mSettings;
    std::string mSetupError;
    asio::ip::tcp::resolver mResolver;
    asio::steady_timer mOpenTimer;
    asio::steady_timer mConnectTimer;
    asio::steady_timer mSendTimer;
    std::optional<asio::ssl::context> mTls;  // before the socket, which refers to it
    std::optional<Socket> mSocket;
    beast::flat_buffer mReadBuffer;
    std::deque<std::string> mQueue;
    std::uint64_t mWriteCount = 0;
    std::uint16_t mCloseCode = WebSocketClient::kNormalClosure;
    std::string mCloseReason;
    bool mConnected = false;  // TCP is up
    bool mOpen = false;       // the upgrade succeeded
    bool mWriting = false;
    bool mCloseRequested = false;
    bool mClosing = false;  // our closing handshake is under way
    bool mFinished = false;
};

}  // namespace

class WebSocketClient::Impl final : public ConnectionListener {
public:
    Impl() : mWork(asio::make_work_guard(mIo)), mThread([this] { mIo.run(); }) {}

    ~Impl() {
        mShuttingDown = true;
        asio::post(mIo, [this] {
            if (mConnection) {
                mConnection->Abort();
                mConnection.reset();
            }
        });
        mWork.reset();
        mThread.join();
    }

    template <class Handler>
    void SetHandler(Handler& slot, Handler handler) {
        std::lock_guard lock(mHandlersMutex);
        slot = std::move(handler);
    }

    void SetExtraCaFile(std::string path) {
        std::lock_guard lock(mStateMutex);
        mExtraCaFile = std::move(path);
    }

    void SetSendTimeout(std::chrono::milliseconds timeout) { mSendTimeoutMs = timeout.count(); }
    std::chrono::milliseconds SendTimeout() const override {
        return std::chrono::milliseconds(mSendTimeoutMs.load());
    }

    bool Connect(std::string_view text, WebSocketConnectOptions options) {
        std::optional<Url> url = Url::Parse(text);
        if (!url || !url->IsWebSocket() || !AreHeadersValid(options.headers)) {
            return false;
        }
        ConnectionSettings settings{std::move(*url), std::move(options), {}};
        {
            std::lock_guard lock(mStateMutex);
            if (mState != WebSocketState::Closed) {
                return false;
            }
            mState = WebSocketState::Connecting;
            settings.extraCaFile = mExtraCaFile;
        }
        asio::post(mIo, [this, settings = std::move(settings)]() mutable {
            std::shared_ptr<Connection> connection;
            if (settings.url.IsSecure()) {
                connection = std::make_shared<StreamConnection<true>>(mIo, *this, std::move(settings));
            } else {
                connection = std::make_shared<StreamConnection<false>>(mIo, *this, std::move(settings));
            }
            mConnection = connection;
            connection->Start();
        });
        return true;
    }

    bool WaitUntilSettled(std::chrono::milliseconds timeout) const {
        std::unique_lock lock(mStateMutex);
        mStateChanged.wait_for(lock, timeout, [this] { return mState != WebSocketState::Connecting; });
        return mState == WebSocketState::Open;
    }

    bool Send(std::string text) {
        std::lock_guard lock(mStateMutex);
        if (mState != WebSocketState::Open) {
            return false;
        }
        // Posting under the lock keeps the order of sends the order of calls.
        asio::post(mIo, [this, text = std::move(text)]() mutable {
            if (std::shared_ptr<Connection> connection = mConnection) {
                connection->Send(std::move(text));
            }
        });
        return true;
    }

    void Close(std::uint16_t code, std::string reason) {
        std::lock_guard lock(mStateMutex);
        if (mState == WebSocketState::Closed || mState == WebSocketState::Closing) {
            return;
        }
        mState = WebSocketState::Closing;
        mStateChanged.notify_all();
        asio::post(mIo, [this, code, reason = std::move(reason)]() mutable {
            if (std::shared_ptr<Connection> connection = mConnection) {
                connection->Close(code, std::move(reason));
            }
        });
    }

    WebSocketState GetState() const {
        std::lock_guard lock(mStateMutex);
        return mState;
    }

    void OnConnectionOpen(const Connection& connection) override {
        if (!IsCurrent(connection)) {
            return;
        }
        {
            std::lock_guard lock(mStateMutex);
            // A close asked for during the connect wins; the open is not reported.
            if (mState != WebSocketState::Connecting) {
                return;
            }
            mState = WebSocketState::Open;
            mStateChanged.notify_all();
        }
        Invoke(mOnOpen);
    }

    void OnConnectionMessage(const Connection& connection, const std::string& text) override {
        if (IsCurrent(connection)) {
            Invoke(mOnMessage, text);
        }
    }

    void OnConnectionError(const Connection& connection, const std::string& message) override {
        if (IsCurrent(connection)) {
            Invoke(mOnError, message);
        }
    }

    void OnConnectionClosed(const Connection& connection, std::uint16_t code,
                            const std::string& reason) override {
        if (!IsCurrent(connection)) {
            return;
        }
        mConnection.reset();
        {
            std::lock_guard lock(mStateMutex);
            mState = WebSocketState::Closed;
            mStateChanged.notify_all();
        }
        Invoke(mOnClose, code, reason);
    }

    OpenHandler mOnOpen;
    MessageHandler mOnMessage;
    ErrorHandler mOnError;
    CloseHandler mOnClose;

private:
    bool IsCurrent(const Connection& connection) const {
        return !mShuttingDown && mConnection.get() == &connection;
    }

    // Handlers run on the I/O thread, where nobody could catch what they throw: an escaping error is
    // handed to the error handler instead.
    template <class Handler, class... Args>
    void Invoke(const Handler& slot, const Args&... args) {
        Handler handler;
        ErrorHandler onError;
        {
            std::lock_guard lock(mHandlersMutex);
            handler = slot;
            onError = mOnError;
        }
        if (!handler) {
            return;
        }
        try {
            handler(args...);
        } catch (const std::exception& exception) {
            ReportHandlerFailure(onError, exception.what());
        } catch (...) {
            ReportHandlerFailure(onError, "unknown error");
        }
    }

    static void ReportHandlerFailure(const ErrorHandler& onError, const std::string& what) {
        if (!onError) {
            return;
        }
        try {
            onError("WebSocket handler failed: " + what);
        } catch (...) {
            // The error handler failed too; there is no one left to tell.
        }
    }

    asio::io_context mIo;
    asio::executor_work_guard<asio::io_context::executor_type> mWork;
    mutable std::mutex mStateMutex;
    mutable std::condition_variable mStateChanged;
    WebSocketState mState = WebSocketState::Closed;
    std::string mExtraCaFile;
    std::atomic<std::chrono::milliseconds::rep> mSendTimeoutMs{5000};
    std::mutex mHandlersMutex;
    std::atomic<bool> mShuttingDown{false};
    std::shared_ptr<Connection> mConnection;  // touched on the I/O thread only
    std::thread mThread;                      // last: starts once everything above exists
};

WebSocketClient::WebSocketClient() : mImpl(std::make_unique<Impl>()) {}
WebSocketClient::~WebSocketClient() = default;

void WebSocketClient::SetOpenHandler(OpenHandler handler) {
    mImpl->SetHandler(mImpl->mOnOpen, std::move(handler));
}
void WebSocketClient::SetMessageHandler(MessageHandler handler) {
    mImpl->SetHandler(mImpl->mOnMessage, std::move(handler));
}
void WebSocketClient::SetErrorHandler(ErrorHandler handler) {
    mImpl->SetHandler(mImpl->mOnError, std::move(handler));
}
void WebSocketClient::SetCloseHandler(CloseHandler handler) {
    mImpl->SetHandler(mImpl->mOnClose, std::move(handler));
}
void WebSocketClient::SetExtraCaFile(std::string path) {
    mImpl->SetExtraCaFile(std::move(path));
}
void WebSocketClient::SetSendTimeout(std::chrono::milliseconds timeout) {
    mImpl->SetSendTimeout(timeout);
}
std::chrono::milliseconds WebSocketClient::GetSendTimeout() const {
    return mImpl->SendTimeout();
}
bool WebSocketClient::Connect(std::string_view url, WebSocketConnectOptions options) {
    return mImpl->Connect(url, std::move(options));
}
bool WebSocketClient::WaitUntilSettled(std::chrono::milliseconds timeout) const {
    return mImpl->WaitUntilSettled(timeout);
}
bool WebSocketClient::Send(std::string text) {
    return mImpl->Send(std::move(text));
}
void WebSocketClient::Close(std::uint16_t code, std::string reason) {
    mImpl->Close(code, std::move(reason));
}
WebSocketState WebSocketClient::GetState() const {
    return mImpl->GetState();
}

}  // namespace engine
