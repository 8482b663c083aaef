/*
 * Times three parts of the network layer in isolation: address parsing, the HTTP client's poll and
 * a WebSocket echo. Parsing needs no server, polling starts one only when requests are to be left
 * waiting, and the echo cannot run without one. Setup stays ahead of the timed loops. In the echo
 * case the message handler and the benchmark thread share one counter under a mutex, and a
 * condition variable wakes the benchmark when a reply is counted.
 */
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/net/WebSocketClient.h"
#include "tests/support/net/NodeServer.h"

namespace {

using namespace std::chrono_literals;

void BM_UrlParse(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::Url::Parse("ws://127.0.0.1:8080/socket.io/?EIO=4&transport=websocket"));
    }
}
BENCHMARK(BM_UrlParse);

// What the frame loop pays for the HTTP client when nothing is running, or while requests wait on a server.
void BM_HttpClientPoll(benchmark::State& state) {
    engine::HttpClient client;
    std::unique_ptr<engine::testing::NodeServer> server;
    if (state.range(0) > 0) {
        server = engine::testing::NodeServer::Start("web_server.js");
        // The fault is set before the first request goes out, so that none is sent to a server
        // still answering; its count of 1000 is well above the 16 requests sent.
        server->Control(R"({"fault":"drop","class":"time","count":1000})");
        for (int i = 0; i < state.range(0); ++i) {
            engine::HttpRequest request;
            request.url = server->HttpUrl("/time");
            client.Send(std::move(request), [](const engine::HttpResponse&) {});
        }
    }
    for (auto _ : state) {
        client.Poll();
    }
    client.CancelAll();
}
BENCHMARK(BM_HttpClientPoll)->Arg(0)->Arg(16);

// One text message out to the echo server and back, through the client's I/O thread.
void BM_WebSocketEchoRoundTrip(benchmark::State& state) {
    const auto server = engine::testing::NodeServer::Start("web_server.js");
    engine::WebSocketClient client;
    std::mutex mutex;
    std::condition_variable arrived;
    std::size_t received = 0;
    client.SetMessageHandler([&](const std::string&) {
        std::lock_guard lock(mutex);
        ++received;
        arrived.notify_one();
    });
    if (!client.Connect(server->WebSocketUrl("/echo")) || !client.WaitUntilSettled(5s)) {
        state.SkipWithError("cannot connect to the echo server");
        return;
    }
    const std::string message(static_cast<std::size_t>(state.range(0)), 'x');
    std::size_t sent = 0;
    for (auto _ : state) {
        client.Send(message);
        ++sent;
        std::unique_lock lock(mutex);
        // The predicate is tested before sleeping, so an echo that arrives ahead of the wait is
        // not missed.
        if (!arrived.wait_for(lock, 5s, [&] { return received == sent; })) {
            state.SkipWithError("echo did not arrive");
            break;
        }
    }
    // Doubled because a message travels out and back: 10 echoes of 64 bytes count as 1280 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(sent) * state.range(0) * 2);
}
BENCHMARK(BM_WebSocketEchoRoundTrip)->Arg(64)->Arg(16 * 1024)->UseRealTime();

}  // namespace
