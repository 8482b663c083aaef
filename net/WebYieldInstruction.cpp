/*
 * Sends plain HTTP requests through the client and reports the outcome to a completion call-back.
 * SendWebRequestSync adds the default time-out and the busy indicator, CheckInternetConnection
 * adds a short probe, and both go through SendWebRequest, which sets the time-out and the reply
 * size limit and logs oversized replies.
 */
#include "net/WebYieldInstruction.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/net/Url.h"
#include "net/WebRequestExtention.h"
#include "net/WebRequestIndicator.h"

WebYieldInstruction::WebYieldInstruction(engine::HttpClient& client, TimeOutSource defaultTimeOut,
                                         WebRequestIndicator* indicator)
    : mClient(client), mDefaultTimeOut(std::move(defaultTimeOut)), mIndicator(indicator) {}

// Returns the request id and delivers the result through onDone; nothing here waits for the reply.
engine::HttpRequestId WebYieldInstruction::SendWebRequestSync(engine::HttpRequest request,
                                                              int32_t timeoutSeconds, Completion onDone) {
    if (timeoutSeconds <= 0 && mDefaultTimeOut) {
        timeoutSeconds = mDefaultTimeOut();
    }
    // A negative time-out is raised to zero, so at least kAbortGrace remains. The indicator gets
    // the same span as the request and does not expire before it.
    const std::chrono::milliseconds abortAfter =
        std::chrono::seconds(std::max(timeoutSeconds, 0)) + kAbortGrace;
    if (mIndicator != nullptr) {
        mIndicator->StartIndicator(std::chrono::duration<double>(abortAfter).count());
    }
    // The lambda holds the indicator pointer, not this, so the indicator must live until the
    // reply. It is stopped before onDone, which may start another request.
    return SendWebRequest(
        std::move(request), abortAfter,
        [indicator = mIndicator, onDone = std::move(onDone)](const engine::HttpResponse& response) {
            if (indicator != nullptr) {
                indicator->StopIndicator();
            }
            if (onDone) {
                onDone(response);
            }
        });
}

engine::HttpRequestId WebYieldInstruction::SendWebRequest(engine::HttpRequest request,
                                                          std::chrono::milliseconds timeout,
                                                          Completion onDone) {
    // Replaces any time-out already in the request, whereas a non-zero maxResponseBytes is kept.
    request.timeout = timeout;
    if (request.maxResponseBytes == 0) {
        request.maxResponseBytes = kMaxReplyBytes;
    }
    const std::optional<engine::Url> url = engine::Url::Parse(request.url);
    // The host only: a query may carry a token.
    std::string host = url ? url->HostHeader() : std::string("a malformed address");
    // Copied out because the request is moved into Send, while the log line still needs the
    // number.
    const std::size_t limit = request.maxResponseBytes;
    return mClient.Send(std::move(request), [host = std::move(host), limit, onDone = std::move(onDone)](
                                                const engine::HttpResponse& response) {
        if (response.outcome == engine::HttpOutcome::TooLarge) {
            engine::Debug::LogWarning("HTTP reply from " + host + " refused: more than " +
                                      std::to_string(limit) + " bytes");
        }
        // An oversized reply reaches the caller too, with its TooLarge outcome.
        if (onDone) {
            onDone(response);
        }
    });
}

// HEAD asks for headers only. An HTTP error status such as 404 answers false, even though a server
// was reached. No indicator is shown.
void WebYieldInstruction::CheckInternetConnection(std::string url, std::function<void(bool)> response) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Head;
    request.url = std::move(url);
    SendWebRequest(std::move(request), kReachabilityTimeout,
                   [response = std::move(response)](const engine::HttpResponse& answer) {
                       if (response) {
                           response(!WebRequestExtention::IsError(&answer));
                       }
                   });
}
