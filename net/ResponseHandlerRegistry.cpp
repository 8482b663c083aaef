/*
 * Holds at most one handler per request name, from registration until it is taken or removed.
 */
#include "net/ResponseHandlerRegistry.h"

#include <utility>

void ResponseHandlerRegistry::RegisterResponse(const std::string& name, Handler handler) {
    const auto found = mHandlers.find(name);
    if (found == mHandlers.end()) {
        // If a live handler already waits, neither branch runs and the new handler is discarded.
        mHandlers.emplace(name, Waiting{std::move(handler), false});
    } else if (found->second.abandoned) {
        found->second = Waiting{std::move(handler), false};
    }
}

void ResponseHandlerRegistry::MarkAbandoned(const std::string& name) {
    const auto found = mHandlers.find(name);
    if (found != mHandlers.end()) {
        found->second.abandoned = true;
    }
}

std::optional<ResponseHandlerRegistry::Handler> ResponseHandlerRegistry::Take(const std::string& name) {
    const auto found = mHandlers.find(name);
    if (found == mHandlers.end()) {
        return std::nullopt;
    }
    Handler handler = std::move(found->second.handler);
    // The entry is gone before the handler runs, so the handler may register the same name again.
    mHandlers.erase(found);
    return handler;
}
