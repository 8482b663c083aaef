/*
 * Compares each request's path and building time with the remembered one.
 */
#include "net/RequestDuplicateGuard.h"

#include "net/PacketBody.h"
#include "net/WebExtensions.h"
#include "net/WebRequestEvent.h"
#include "net/WebRequestPaths.h"

namespace {

std::optional<int64_t> BuildingTime(const WebRequestEvent& request) {
    const auto envelope = WebExtensions::OnRequestPacket<PacketBody>(request.packet);
    return envelope ? std::optional<int64_t>(envelope->no) : std::nullopt;
}

}  // namespace

bool RequestDuplicateGuard::IsDuplicate(const WebRequestEvent& request) {
    if (WebRequestPaths::IsNeverDuplicate(request.url)) {
        return false;
    }
    const std::optional<int64_t> no = BuildingTime(request);
    // Without a building time on both sides no repeat can be told, so the request passes.
    if (mPreWebRequestData && mPreWebRequestData->url == request.url && no && mPreWebRequestData->no) {
        const int64_t sinceRemembered = *no - *mPreWebRequestData->no;
        if (sinceRemembered >= 0 && sinceRemembered < kDuplicateWindowMs) {
            // The remembered time stays: after 1000, requests at 1300 and 1499 are dropped and
            // 1500 passes.
            return true;
        }
    }
    mPreWebRequestData = Remembered{request.url, no};
    return false;
}
