#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

using HandlerList = std::vector<std::function<void()>>;

// Runs the handlers in order over a copy (a handler may change the list); a throwing handler is logged
// against the control's object and the rest still run.
inline void RunHandlers(const HandlerList& handlers, const GameObject* context) {
    const HandlerList running = handlers;
    for (const auto& handler : running) {
        if (!handler) {
            continue;
        }
        try {
            handler();
        } catch (const std::exception& exception) {
            Debug::LogException(exception, context);
        }
    }
}

// Runs a one-shot handler and clears it first, so the handler may set a new one.
inline void RunOnce(std::function<void()>& handler) {
    std::function<void()> running = std::move(handler);
    handler = nullptr;
    if (running) {
        running();
    }
}

}  // namespace engine::ui
