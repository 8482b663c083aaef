#pragma once

#include <optional>
#include <string>

#include "engine/codec/Json.h"

namespace SocketIO {

// An event as the handlers receive it: the event name and its one data value, if any.
struct SocketIOEvent {
    std::string name;
    std::optional<engine::codec::Json> data;

    explicit SocketIOEvent(std::string eventName, std::optional<engine::codec::Json> eventData = std::nullopt)
        : name(std::move(eventName)), data(std::move(eventData)) {}
};

}  // namespace SocketIO
