#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/SmallObjectPool.h"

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

    // Handlers and their lists come from the small-object pool: every card and unit subscribes a few.
    template <class Callable>
    Token Subscribe(Callable&& handler) {
        const Token token = ++mLastToken;
        mHandlers.emplace_back(token, MakeHandler(std::forward<Callable>(handler)));
        return token;
    }

    void Unsubscribe(Token token) {
        std::erase_if(mHandlers, [token](const auto& entry) { return entry.first == token; });
    }

    void Clear() { mHandlers.clear(); }
    bool HasSubscribers() const { return !mHandlers.empty(); }

    // The check for no handlers stays at the caller: many events of a battle without a view have none.
    void Raise(Args... args) const {
        if (!mHandlers.empty()) {
            RaiseToHandlers(args...);
        }
    }

private:
    void RaiseToHandlers(Args... args) const {
        if (mHandlers.size() == 1) {
            // The usual case: one view listens.
            const std::shared_ptr<const Handler> only = mHandlers.front().second;
            (*only)(args...);
            return;
        }
        engine::PooledVector<std::shared_ptr<const Handler>> snapshot;
        snapshot.reserve(mHandlers.size());
        for (const auto& entry : mHandlers) {
            snapshot.push_back(entry.second);
        }
        for (const auto& handler : snapshot) {
            (*handler)(args...);
        }
    }

    template <class Callable>
    static std::shared_ptr<const Handler> MakeHandler(Callable&& handler) {
        const engine::PoolAllocator<Handler> pool;
        if constexpr (std::is_same_v<std::decay_t<Callable>, Handler>) {
            return std::allocate_shared<Handler>(pool, std::forward<Callable>(handler));
        } else {
            return std::allocate_shared<Handler>(pool, engine::Pooled(std::forward<Callable>(handler)));
        }
    }

    engine::PooledVector<std::pair<Token, std::shared_ptr<const Handler>>> mHandlers;
    Token mLastToken = 0;
};
