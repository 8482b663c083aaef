#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpHeaders.h"

namespace engine {

enum class HttpMethod { Get, Post, Head };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http or https
    HttpHeaders headers;
    std::string body;                      // sent with Post
    std::chrono::milliseconds timeout{0};  // the whole exchange; 0 for none
    std::size_t maxResponseBytes = 0;      // a longer body fails the request; 0 for no limit
    std::chrono::milliseconds connectTimeout{0};  // until connected; 0 for the transport's own
    // Ends the request when no byte arrives for this long (whole seconds, rounded up); 0 for never.
    std::chrono::milliseconds stallTimeout{0};
    // When set, the body streams into this file instead of the response; a failed request removes it.
    std::filesystem::path bodyFile;
};

enum class HttpOutcome {
    Completed,     // a response arrived; see the status code
    NetworkError,  // no usable response: refused, broken, malformed address, certificate refused
    TimedOut,
    TooLarge,  // the body passed maxResponseBytes
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    long statusCode = 0;  // 0 when no response arrived
    std::string body;
    std::string error;  // empty when a response arrived; "Request timeout" after a time-out

    bool IsHttpError() const { return outcome == HttpOutcome::Completed && statusCode >= 400; }
    bool IsNetworkError() const { return outcome != HttpOutcome::Completed; }
    bool IsError() const { return IsNetworkError() || IsHttpError(); }
};

using HttpRequestId = std::uint64_t;

// HTTP and HTTPS requests that run side by side and finish on the caller's thread: each frame calls Poll,
// which moves every transfer along without blocking and runs the completion of each finished one.
// Certificates and host names are always verified. Not thread-safe: one thread owns the client.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static constexpr std::string_view kTimeoutError = "Request timeout";

    HttpClient();
    ~HttpClient();  // drops every running request without calling its completion
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A PEM file of certificates to trust instead of the system store (test servers); empty for the system
    // store.
    void SetCaFile(std::string path);

    // Starts a request. Its completion runs inside a later Poll, also when the request fails at once
    // (a malformed address).
    HttpRequestId Send(HttpRequest request, Completion onComplete);
    // Stops a running request; its completion is never called. False when it is not running.
    bool Cancel(HttpRequestId id);
    void CancelAll();

    // Moves transfers along and runs the completions of the finished ones, in the order they finished.
    void Poll();
    // Blocks until some transfer has news or `maxWait` has passed; for tools and tests, never the frame loop.
    void WaitForActivity(std::chrono::milliseconds maxWait);

    std::size_t GetActiveCount() const;
    // The share of the body received so far, 0 to 1 (0 while the length is unknown); none when the request
    // is not running.
    std::optional<float> GetDownloadFraction(HttpRequestId id) const;

private:
    class Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
