/*
 * Fetches the server's list of received requests as JSON and turns it into typed entries. Read
 * passes the reply text to Parse, which accepts the list as a whole or not at all, and OfClass
 * later filters the stored entries without changing their order.
 */
#include "tests/support/net/ReceivedRequests.h"

#include <algorithm>
#include <iterator>

#include "tests/support/net/NodeServer.h"

namespace engine::testing {

std::optional<ReceivedRequests> ReceivedRequests::Read(const NodeServer& server) {
    const std::optional<std::string> reply = server.Query(R"({"list":"requests"})");
    return reply ? Parse(*reply) : std::nullopt;
}

std::optional<ReceivedRequests> ReceivedRequests::Parse(std::string_view reply) {
    const std::optional<engine::codec::Json> answer = engine::codec::Json::Parse(reply);
    if (!answer || !answer->GetBool("ok")) {
        return std::nullopt;
    }
    const std::optional<engine::codec::Json> list = answer->GetMember("requests");
    if (!list || !list->IsArray()) {
        return std::nullopt;
    }
    ReceivedRequests received;
    for (const engine::codec::Json& item : list->GetItems()) {
        // One malformed entry rejects the whole list, so a test does not count over a partly read
        // one.
        if (!item.IsObject() || !item.GetMember("class") || !item.GetMember("class")->IsString()) {
            return std::nullopt;
        }
        // A missing body becomes a JSON null, so the entry is kept.
        received.mRequests.push_back({item.GetString("class"), item.GetMember("body").value_or(nullptr)});
    }
    return received;
}

std::vector<ReceivedRequest> ReceivedRequests::OfClass(std::string_view className) const {
    std::vector<ReceivedRequest> found;
    std::copy_if(mRequests.begin(), mRequests.end(), std::back_inserter(found),
                 [className](const ReceivedRequest& request) { return request.className == className; });
    return found;
}

}  // namespace engine::testing
