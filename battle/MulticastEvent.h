#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An event with any number of handlers, called in subscription order. Raising works on a snapshot of the
// handlers, so a handler may subscribe, unsubscribe or even destroy the event's owner while it runs: the
// handlers present when the event was raised are all called, later ones are not.
template <typename... Args>
class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    MulticastEvent() = default;
    MulticastEvent(const MulticastEvent&) = delete;
    MulticastEvent& operator=(const MulticastEvent&) = delete;

    Token Subscribe(Handler handler) {
        const Token token = ++mLastToken;
        mHandlers.emplace_back(token, std::make_shared<const Handler>(std::move(handler)));
        return token;
    }

    void Unsubscribe(Token token) {
        std::erase_if(mHandlers, [token](const auto& entry) { return entry.first == token; });
    }

    void Clear() { mHandlers.clear(); }
    bool HasSubscribers() const { return !mHandlers.empty(); }

    void Raise(Args... args) const {
        if (mHandlers.empty()) {
            return;
        }
        if (mHandlers.size() == 1) {
            // The usual case: one view listens.
            const std::shared_ptr<const Handler> only = mHandlers.front().second;
            (*only)(args...);
            return;
        }
        std::vector<std::shared_ptr<const Handler>> snapshot;
        snapshot.reserve(mHandlers.size());
        for (const auto& entry : mHandlers) {
            snapshot.push_back(entry.second);
        }
        for (const auto& handler : snapshot) {
            (*handler)(args...);
        }
    }

private:
    std::vector<std::pair<Token, std::shared_ptr<const Handler>>> mHandlers;
    Token mLastToken = 0;
};
