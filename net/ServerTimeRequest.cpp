/*
 * Obtains the server time once and hands it to the clock, with retries on failure.
 * RequestServerTime resets the error count and calls Send; a bad reply goes through ReSendCheck
 * back to Send, and either end of the chain goes through Finish.
 */
#include "net/ServerTimeRequest.h"

#include <charconv>
#include <chrono>
#include <utility>

#include "engine/net/HttpClient.h"
#include "net/WebRequestExtention.h"
#include "net/WebYieldInstruction.h"

ServerTimeRequest::ServerTimeRequest(WebYieldInstruction& web, Clock& clock) : mWeb(web), mClock(clock) {}

void ServerTimeRequest::RequestServerTime(std::string timeUrl, std::function<void(bool)> callBack) {
    // A known clock answers before any member is touched, so a request under way keeps its
    // callback.
    if (mClock.GetRealServerTimeLong() != 0) {
        if (callBack) {
            callBack(true);
        }
        return;
    }
    mErrorCount = 0;
    mUrl = std::move(timeUrl);
    serverTimeCallback = std::move(callBack);
    Send();
}

// Trims line ends and blanks from the back only, then needs the whole rest to be one number:
// "1700000000\n" passes, while "12a", " 12" and a value beyond 64 bits give none.
std::optional<int64_t> ServerTimeRequest::ParseSeconds(std::string_view body) {
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r' || body.back() == ' ')) {
        body.remove_suffix(1);
    }
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), seconds);
    if (body.empty() || error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return seconds;
}

void ServerTimeRequest::Send() {
    // Each retry takes a new number too, so a late reply to an earlier attempt is ignored.
    const uint64_t generation = ++mGeneration;
    engine::HttpRequest request;
    request.url = mUrl;
    mWeb.SendWebRequest(std::move(request), std::chrono::seconds(kTimeoutSeconds),
                        [this, generation](const engine::HttpResponse& response) {
                            if (generation != mGeneration) {
                                return;
                            }
                            const std::optional<int64_t> seconds = WebRequestExtention::IsError(&response)
                                                                       ? std::nullopt
                                                                       : ParseSeconds(response.body);
                            if (!seconds) {
                                ReSendCheck();
                                return;
                            }
                            // Set before Finish, so the callback can already read the time.
                            mClock.SetRealServerTime(*seconds);
                            Finish(true);
                        });
}

void ServerTimeRequest::ReSendCheck() {
    // The first send is not counted: with kMaxRetries 3, the fourth failure reports false.
    if (mErrorCount < kMaxRetries) {
        ++mErrorCount;
        Send();
        return;
    }
    Finish(false);
}

void ServerTimeRequest::Finish(bool success) {
    std::function<void(bool)> callBack = std::exchange(serverTimeCallback, nullptr);
    if (callBack) {
        callBack(success);
    }
}
