#pragma once

#include <string>

#include "engine/codec/Json.h"
#include "net/SocketIOEvent.h"

namespace SocketIO {

// Turns the JSON array of an event message into the event: a name and at most one data value.
class Parser {
public:
    // Throws SocketIOException for an array of the wrong length or element types.
    SocketIOEvent Parse(const engine::codec::Json& json) const;

    // The event name an array carries, or "" when its first element is not a text; for error reports.
    static std::string EventNameOf(const engine::codec::Json& json);
    // The kind of a JSON value as the error messages name it: NULL, BOOL, NUMBER, STRING, ARRAY, OBJECT.
    static std::string TypeName(const engine::codec::Json& json);
};

}  // namespace SocketIO
