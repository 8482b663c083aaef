#pragma once

#include <functional>

#include "net/WebManager.h"

// The two waits a lobby button may put before its window: the day's data refreshed when they expired, and
// fresh server data fetched. A failed fetch shows the error popup for its code and goes no further.
class LobbyRequest {
public:
    using Send = std::function<void(WebManager&, WebManager::ResponseCallback)>;

    // The sender of a request that takes nothing but its callback.
    template <void (WebManager::*Request)(WebManager::ResponseCallback)>
    static Send Of() {
        return [](WebManager& web, WebManager::ResponseCallback done) { (web.*Request)(std::move(done)); };
    }

    // Runs `then` at once when the day's data are current, else after the refresh answer, whatever it is.
    static void AfterDailyReset(std::function<void()> then);
    // Sends the request and runs `onSuccess` once it succeeded. Without a server client nothing is sent.
    static void Fetch(const Send& send, std::function<void()> onSuccess);
};
