#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Json.h"

namespace engine::testing {

class NodeServer;

// One request the web stand-in received: its class and its decoded body (null when it did not decode).
struct ReceivedRequest {
    std::string className;
    engine::codec::Json body;
};

// The requests the web stand-in received, oldest first, as its control endpoint lists them.
class ReceivedRequests {
public:
    // Asks the stand-in; none when it did not answer or answered something that is not a request list.
    static std::optional<ReceivedRequests> Read(const NodeServer& server);
    // The same from the control endpoint's reply text.
    static std::optional<ReceivedRequests> Parse(std::string_view reply);

    const std::vector<ReceivedRequest>& All() const { return mRequests; }
    // The received requests of one class, oldest first.
    std::vector<ReceivedRequest> OfClass(std::string_view className) const;
    std::size_t Count(std::string_view className) const { return OfClass(className).size(); }

private:
    std::vector<ReceivedRequest> mRequests;
};

}  // namespace engine::testing
