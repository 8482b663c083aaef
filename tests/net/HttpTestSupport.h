#pragma once

#include <chrono>
#include <functional>

#include "engine/net/HttpClient.h"

namespace nettest {

// Polls the client, as the frame loop would, until the predicate holds or the deadline passes.
inline bool PollUntil(engine::HttpClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        client.WaitForActivity(std::chrono::milliseconds(20));
        client.Poll();
    }
    return true;
}

}  // namespace nettest
