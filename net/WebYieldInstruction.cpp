#include "net/WebYieldInstruction.h"

#include <algorithm>
#include <utility>

#include "net/WebRequestExtention.h"
#include "net/WebRequestIndicator.h"

WebYieldInstruction::WebYieldInstruction(engine::HttpClient& client, TimeOutSource defaultTimeOut,
                                         WebRequestIndicator* indicator)
    : mClient(client), mDefaultTimeOut(std::move(defaultTimeOut)), mIndicator(indicator) {}

engine::HttpRequestId WebYieldInstruction::SendWebRequestSync(engine::HttpRequest request,
                                                              int32_t timeoutSeconds, Completion onDone) {
    if (timeoutSeconds <= 0 && mDefaultTimeOut) {
        timeoutSeconds = mDefaultTimeOut();
    }
    const std::chrono::milliseconds abortAfter =
        std::chrono::seconds(std::max(timeoutSeconds, 0)) + kAbortGrace;
    if (mIndicator != nullptr) {
        mIndicator->StartIndicator(std::chrono::duration<double>(abortAfter).count());
    }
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
    request.timeout = timeout;
    return mClient.Send(std::move(request), std::move(onDone));
}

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
