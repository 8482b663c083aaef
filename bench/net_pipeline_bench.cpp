#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "engine/core/Engine.h"
#include "net/PacketBody.h"
#include "net/PacketContext.h"
#include "net/RequestDuplicateGuard.h"
#include "net/ServerConnection.h"
#include "net/WebRequestPipeline.h"
#include "tests/support/net/NodeServer.h"

// The stand-in server answers RQDebugEcho with RSDebugEcho carrying the same envelope.
struct RQDebugEcho : PacketBody {
    std::string text;
};

template <>
struct engine::codec::Fields<RQDebugEcho> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("text", &RQDebugEcho::text));
};

namespace {

using namespace std::chrono_literals;

// Every envelope a second after the last, so no request counts as a repeat.
struct BenchPacketContext final : PacketContext {
    mutable int64_t nowMs = 1767052800000;
    int64_t GetUserKey() const override { return 100001; }
    std::string GetSessionId() const override { return "bench-session"; }
    std::string GetAppVersion() const override { return "0.1.0"; }
    int64_t GetCurrentTimeMilliseconds() const override { return nowMs += 1000; }
    std::string GetShopSigningKey() const override { return "bench-key"; }
};

// A connected pipeline against the loopback web server; the engine's clock stands still, so nothing
// times out while the frames are turned by hand.
class PipelineBench {
public:
    PipelineBench()
        : mEngine(engine::EngineOptions{}),
          mServer(engine::testing::NodeServer::Start("web_server.js")),
          mConnection(mPresenter, [](int32_t, ServerConnection::ServerInfoCompletion done) { done(ResponseError::NONE); }),
          mPipeline(mConnection, mPresenter, [] { return 5; }) {
        mConnection.SetDomain("ws://127.0.0.1:" + std::to_string(mServer->Port("ws")));
        mConnection.Start();
        mPipeline.SetPacketContext(&mContext);
        mConnection.GetSocket()->RegisterOn("RSDebugEcho", [this](const SocketIO::SocketIOEvent& event) {
            auto [request, bytes] = mPipeline.RecvPacketParse(event, "RQDebugEcho");
            if (request.responseCallBack) {
                request.responseCallBack(RSCallBackData());
            }
        });
    }

    bool Connect() {
        bool connected = false;
        mConnection.RequestConnect(4.0, false, [&](bool result) { connected = result; });
        return TurnUntil([&] { return connected; });
    }

    void Send(const std::string& url, int* answers) {
        RQDebugEcho body;
        body.text = "round trip";
        mPipeline.SendPacket<RQDebugEcho>(
            url, body, [answers](const RSCallBackData&) { ++*answers; },
            [](const WebRequestEvent&, engine::codec::ByteView) {}, 1, true);
    }

    // Turns frames (without sleeping) until the predicate holds; false after five seconds.
    template <class Predicate>
    bool TurnUntil(Predicate predicate) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!predicate()) {
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            mPipeline.Update();
            mConnection.Update();
        }
        return true;
    }

    ~PipelineBench() { mConnection.Shutdown(); }

private:
    engine::Engine mEngine;
    std::unique_ptr<engine::testing::NodeServer> mServer;
    NetworkPresenter mPresenter;
    BenchPacketContext mContext;
    ServerConnection mConnection;
    WebRequestPipeline mPipeline;
};

// One request at a time: build, stamp, encode, send, route the reply to its caller.
void BM_PipelineRoundTrip(benchmark::State& state) {
    PipelineBench bench;
    if (!bench.Connect()) {
        state.SkipWithError("cannot connect to the web server");
        return;
    }
    int answers = 0;
    for (auto _ : state) {
        const int expected = answers + 1;
        bench.Send("debug/echo", &answers);
        if (!bench.TurnUntil([&] { return answers == expected; })) {
            state.SkipWithError("no reply");
            break;
        }
    }
    state.SetItemsProcessed(answers);
}
BENCHMARK(BM_PipelineRoundTrip)->UseRealTime();

// A burst queued behind the first request, drained one on the wire at a time.
void BM_PipelineQueuedBurst(benchmark::State& state) {
    PipelineBench bench;
    if (!bench.Connect()) {
        state.SkipWithError("cannot connect to the web server");
        return;
    }
    const int burst = static_cast<int>(state.range(0));
    int answers = 0;
    for (auto _ : state) {
        const int expected = answers + burst;
        for (int i = 0; i < burst; ++i) {
            bench.Send("debug/echo/" + std::to_string(i), &answers);
        }
        if (!bench.TurnUntil([&] { return answers == expected; })) {
            state.SkipWithError("replies missing");
            break;
        }
    }
    state.SetItemsProcessed(answers);
}
BENCHMARK(BM_PipelineQueuedBurst)->Arg(16)->UseRealTime();

}  // namespace
