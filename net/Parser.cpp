/*
 * Checks the JSON array of a Socket.IO event step by step and builds the event from it, throwing
 * at the first rule it breaks. The two static helpers serve error texts and do not throw on a
 * wrong shape themselves.
 */
#include "net/Parser.h"

#include "net/SocketIOException.h"

namespace SocketIO {

using engine::codec::Json;

SocketIOEvent Parser::Parse(const Json& json) const {
    // A value that is not an array counts as 0 elements, so it fails the length test below with
    // "received: 0".
    const std::size_t count = json.IsArray() ? json.Size() : 0;
    if (count < 1 || count > 2) {
        throw SocketIOException("Invalid number of parameters received: " + std::to_string(count));
    }
    const Json name = json.GetItem(0).value_or(Json());
    if (!name.IsString()) {
        throw SocketIOException("Invalid parameter type. " + TypeName(name) +
                                " received while expecting STRING");
    }
    if (count == 1) {
        return SocketIOEvent(name.AsString());
    }
    Json data = json.GetItem(1).value_or(Json());
    // ["chat", "hi"] and ["chat", {}] pass, while ["chat", 5] throws and names NUMBER.
    if (!data.IsObject() && !data.IsString()) {
        throw SocketIOException("Invalid argument type. " + TypeName(data) +
                                " received while expecting OBJECT");
    }
    return SocketIOEvent(name.AsString(), std::move(data));
}

std::string Parser::EventNameOf(const Json& json) {
    if (!json.IsArray()) {
        return {};
    }
    const std::optional<Json> name = json.GetItem(0);
    return name && name->IsString() ? name->AsString() : std::string();
}

std::string Parser::TypeName(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Null:
            return "NULL";
        case Json::Kind::Bool:
            return "BOOL";
        case Json::Kind::Integer:
        case Json::Kind::Float:
            return "NUMBER";
        case Json::Kind::String:
            return "STRING";
        case Json::Kind::Array:
            return "ARRAY";
        case Json::Kind::Object:
            return "OBJECT";
    }
    // Reached only by a kind outside the cases above; it keeps a return value on that path.
    return "NULL";
}

}  // namespace SocketIO
