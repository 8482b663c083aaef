#pragma once

#include <exception>

#include "engine/core/Debug.h"

namespace engine {

class GameObject;

// Runs game code at an engine boundary: an exception is logged with its object and the frame goes on.
template <class Callback>
void RunGuarded(const GameObject* context, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Debug::LogException(exception, context);
    } catch (...) {
        Debug::LogException("unknown exception", context);
    }
}

}  // namespace engine
