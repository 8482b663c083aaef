#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/HttpClient.h"

class WebRequestIndicator;

// Plain HTTP requests with an abort time-out, on the client that the owner polls once per frame; the
// completions run inside that poll, on the main thread.
class WebYieldInstruction {
public:
    using Completion = std::function<void(const engine::HttpResponse&)>;
    // The configured web request time-out in seconds.
    using TimeOutSource = std::function<int32_t()>;

    // How long after its own time-out a request that has not ended is aborted.
    static constexpr std::chrono::milliseconds kAbortGrace{500};
    static constexpr std::chrono::seconds kReachabilityTimeout{5};
    // What a reply may hold unless its request names its own limit: the documents read here are small,
    // and a server must not make the client read without end.
    static constexpr std::size_t kMaxReplyBytes = 1 << 20;

    WebYieldInstruction(engine::HttpClient& client, TimeOutSource defaultTimeOut,
                        WebRequestIndicator* indicator = nullptr);

    // Sends under the busy indicator. A time-out of 0 or below is the configured one.
    engine::HttpRequestId SendWebRequestSync(engine::HttpRequest request, int32_t timeoutSeconds,
                                             Completion onDone);
    // Sends without the indicator. A reply over the size limit fails the request with a log line.
    engine::HttpRequestId SendWebRequest(engine::HttpRequest request, std::chrono::milliseconds timeout,
                                         Completion onDone);
    // A HEAD request to the reachability page; answers whether it succeeded.
    void CheckInternetConnection(std::string url, std::function<void(bool)> response);

    engine::HttpClient& GetClient() { return mClient; }

private:
    engine::HttpClient& mClient;
    TimeOutSource mDefaultTimeOut;
    WebRequestIndicator* mIndicator;
};
