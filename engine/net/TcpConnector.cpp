#include "engine/net/TcpConnector.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace engine {
namespace {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;

// One attempt on an I/O context: resolve, connect to the first address that answers, all within one
// deadline. The result is delivered once, by whichever step ends the attempt.
class ConnectAttempt : public std::enable_shared_from_this<ConnectAttempt> {
public:
    ConnectAttempt(asio::io_context& io, TcpConnector::Callback onDone)
        : mResolver(io), mSocket(io), mDeadline(io), mOnDone(std::move(onDone)) {}

    void Start(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
        auto self = shared_from_this();
        mDeadline.expires_after(timeout);
        mDeadline.async_wait([self](ErrorCode error) {
            if (!error) {
                self->Finish({false, true, std::string(TcpConnector::kTimeoutError)});
            }
        });
        mResolver.async_resolve(
            host, std::to_string(port),
            [self, host](ErrorCode error, const asio::ip::tcp::resolver::results_type& results) {
                if (self->mDone) {
                    return;
                }
                if (error) {
                    self->Finish({false, false, "cannot resolve " + host + ": " + error.message()});
                    return;
                }
                asio::async_connect(self->mSocket, results,
                                    [self](ErrorCode connectError, const asio::ip::tcp::endpoint&) {
                                        self->OnConnected(connectError);
                                    });
            });
    }

    void Cancel() {
        mOnDone = nullptr;
        Stop();
    }

private:
    void OnConnected(ErrorCode error) {
        if (error) {
            Finish({false, false, error.message()});
        } else {
            Finish({true, false, {}});
        }
    }

    void Finish(TcpConnectResult result) {
        if (mDone) {
            return;
        }
        mDone = true;
        Stop();
        if (mOnDone) {
            mOnDone(result);
        }
    }

    void Stop() {
        mDone = true;
        mDeadline.cancel();
        mResolver.cancel();
        ErrorCode ignored;
        mSocket.close(ignored);
    }

    asio::ip::tcp::resolver mResolver;
    asio::ip::tcp::socket mSocket;
    asio::steady_timer mDeadline;
    TcpConnector::Callback mOnDone;
    bool mDone = false;
};

}  // namespace

class TcpConnector::Impl {
public:
    ~Impl() { Join(true); }

    bool Start(std::string host, std::uint16_t port, std::chrono::milliseconds timeout, Callback onDone) {
        std::lock_guard startLock(mStartMutex);
        if (mRunning) {
            return false;
        }
        Join(false);
        {
            std::lock_guard lock(mResultMutex);
            mResult.reset();
        }
        mRunning = true;
        mIo = std::make_unique<asio::io_context>();
        mAttempt = std::make_shared<ConnectAttempt>(
            *mIo, [this, onDone = std::move(onDone)](const TcpConnectResult& result) {
                {
                    std::lock_guard lock(mResultMutex);
                    mResult = result;
                }
                mRunning = false;
                if (onDone) {
                    onDone(result);
                }
            });
        mAttempt->Start(host, port, timeout);
        mThread = std::thread([io = mIo.get()] { io->run(); });
        return true;
    }

    bool IsRunning() const { return mRunning; }

    std::optional<TcpConnectResult> GetResult() const {
        std::lock_guard lock(mResultMutex);
        return mResult;
    }

private:
    void Join(bool cancel) {
        if (!mThread.joinable()) {
            return;
        }
        if (cancel) {
            asio::post(*mIo, [attempt = mAttempt] { attempt->Cancel(); });
        }
        mThread.join();
        mAttempt.reset();
        mIo.reset();
    }

    std::mutex mStartMutex;
    mutable std::mutex mResultMutex;
    std::optional<TcpConnectResult> mResult;
    std::atomic<bool> mRunning{false};
    std::unique_ptr<asio::io_context> mIo;
    std::shared_ptr<ConnectAttempt> mAttempt;
    std::thread mThread;
};

TcpConnector::TcpConnector() : mImpl(std::make_unique<Impl>()) {}
TcpConnector::~TcpConnector() = default;

TcpConnectResult TcpConnector::Connect(std::string_view host, std::uint16_t port,
                                       std::chrono::milliseconds timeout) {
    asio::io_context io;
    TcpConnectResult outcome;
    auto attempt = std::make_shared<ConnectAttempt>(
        io, [&outcome](const TcpConnectResult& result) { outcome = result; });
    attempt->Start(std::string(host), port, timeout);
    io.run();
    return outcome;
}

bool TcpConnector::Start(std::string host, std::uint16_t port, std::chrono::milliseconds timeout,
                         Callback onDone) {
    return mImpl->Start(std::move(host), port, timeout, std::move(onDone));
}
bool TcpConnector::IsRunning() const {
    return mImpl->IsRunning();
}
std::optional<TcpConnectResult> TcpConnector::GetResult() const {
    return mImpl->GetResult();
}

}  // namespace engine
