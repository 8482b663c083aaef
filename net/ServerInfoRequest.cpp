/*
 * Turns the server-information reply into one of four outcomes: a plain answer to the caller, a
 * closed message, a maintenance message, or an update of the configuration. SendServerInfoRequest
 * stores the completion and sends; OnResponse has Judge weigh the reply, then acts on the verdict
 * through the host. Judge touches no state and takes the time as arguments, so it can be run on
 * its own. The generation counter ties each reply and maintenance button to the request it belongs
 * to.
 */
#include "net/ServerInfoRequest.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/codec/Bytes.h"
#include "net/DomainInfoFields.h"
#include "net/ServerNumbers.h"
#include "net/WebExtensions.h"
#include "net/WebRequestExtention.h"
#include "net/WebYieldInstruction.h"

namespace {

struct CalendarTime {
    int32_t month = 0;
    int32_t day = 0;
    std::string hourMinute;
};

// Converts as UTC, so the caller adds the local offset first. tm_mon counts from 0, hence the + 1:
// an input of 32400 gives month 1, day 1, "09:00".
CalendarTime ToCalendar(int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[8];
    std::snprintf(text, sizeof(text), "%02d:%02d", parts.tm_hour, parts.tm_min);
    return {parts.tm_mon + 1, parts.tm_mday, text};
}

}  // namespace

ServerInfoRequest::ServerInfoRequest(WebYieldInstruction& web, Host& host) : mWeb(web), mHost(host) {}

void ServerInfoRequest::SendServerInfoRequest(std::string url, int32_t timeOut, Completion completion) {
    serverInfoCallback = std::move(completion);
    mRunning = true;
    // Taken before the send, so a reply delivered during the call would already match.
    const uint64_t generation = ++mGeneration;
    engine::HttpRequest request;
    request.url = std::move(url);
    mWeb.SendWebRequestSync(std::move(request), timeOut,
                            [this, generation](const engine::HttpResponse& response) {
                                if (generation == mGeneration) {  // a later request took over
                                    OnResponse(response);
                                }
                            });
}

ServerInfoRequest::Verdict ServerInfoRequest::Judge(const engine::HttpResponse& response,
                                                    int64_t deviceUnixSeconds, int64_t localOffsetSeconds) {
    Verdict verdict;
    if (WebRequestExtention::IsError(&response)) {
        verdict.code = ResponseError::DONT_CONNECT;
        return verdict;
    }
    // The untouched verdict is Complete with NONE, so the caller hears success although
    // ApplyServerInfo is not called.
    if (response.body.empty()) {
        return verdict;  // nothing to judge: the configuration stays as it is
    }
    std::optional<DomainInfo> info =
        WebExtensions::ToDeserialize<DomainInfo>(engine::codec::AsBytes(response.body));
    if (!info) {
        // A body that is not the document must not leave the connect attempt waiting for ever.
        verdict.code = ResponseError::DONT_CONNECT;
        return verdict;
    }
    // Zero or a negative value means no closing time. This test comes before maintenance, so a
    // closed service wins over a window.
    if (info->serverclosetime > 0 && deviceUnixSeconds > info->serverclosetime) {
        verdict.kind = Verdict::Kind::Closed;
        return verdict;
    }
    // beginDown plays no part in the test and is only shown in the message.
    if (info->state == 0 && deviceUnixSeconds < info->endDown) {
        // The offset is for display only; the comparisons above use plain Unix seconds.
        const CalendarTime begin = ToCalendar(ServerNumbers::SaturatingAdd(info->beginDown, localOffsetSeconds));
        const CalendarTime end = ToCalendar(ServerNumbers::SaturatingAdd(info->endDown, localOffsetSeconds));
        verdict.kind = Verdict::Kind::Maintenance;
        verdict.window = {begin.month, begin.day, begin.hourMinute, end.month, end.day, end.hourMinute};
        return verdict;
    }
    verdict.kind = Verdict::Kind::Apply;
    // Set for Apply alone, which is what lets OnResponse dereference it there.
    verdict.info = std::move(info);
    return verdict;
}

void ServerInfoRequest::OnResponse(const engine::HttpResponse& response) {
    Verdict verdict = Judge(response, mHost.GetDeviceUnixSeconds(), mHost.GetLocalUtcOffsetSeconds());
    switch (verdict.kind) {
        case Verdict::Kind::Complete:
            Complete(verdict.code);
            break;
        // The completion stays stored and IsRunning stays true.
        case Verdict::Kind::Closed:
            mHost.ShowServerClosed();
            break;
        case Verdict::Kind::Maintenance: {
            // The button may be pressed long after; without this number it could answer a newer
            // request's completion.
            const uint64_t generation = mGeneration;
            mHost.ShowMaintenance(verdict.window, [this, generation] {
                if (generation == mGeneration) {
                    Complete(ResponseError::DONT_CONNECT);
                }
            });
            break;
        }
        case Verdict::Kind::Apply:
            Complete(mHost.ApplyServerInfo(*verdict.info) ? ResponseError::NONE
                                                          : ResponseError::VERSION_WRONG);
            break;
    }
}

void ServerInfoRequest::Complete(ResponseError code) {
    mRunning = false;
    // Emptied before the call, so a completion that starts a new request does not have its new
    // completion wiped.
    Completion completion = std::exchange(serverInfoCallback, nullptr);
    if (completion) {
        completion(code);
    }
}
