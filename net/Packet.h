#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/codec/Json.h"

namespace SocketIO {

// The first character of every Engine.IO frame.
enum class EnginePacketType : int32_t {
    UNKNOWN = -1,
    OPEN = 0,
    CLOSE = 1,
    PING = 2,
    PONG = 3,
    MESSAGE = 4,
    UPGRADE = 5,
    NOOP = 6,
};

// The second character of a message frame.
enum class SocketPacketType : int32_t {
    SPT_UNKNOWN = -1,
    SPT_CONNECT = 0,
    SPT_DISCONNECT = 1,
    SPT_EVENT = 2,
    SPT_ACK = 3,
    SPT_ERROR = 4,
    SPT_BINARY_EVENT = 5,
    SPT_BINARY_ACK = 6,
    SPT_CONTROL = 7,
};

// One Engine.IO packet, with the Socket.IO packet it carries when it is a message.
struct Packet {
    EnginePacketType enginePacketType = EnginePacketType::UNKNOWN;
    SocketPacketType socketPacketType = SocketPacketType::SPT_UNKNOWN;
    int32_t attachments = -1;
    std::string nsp = "/";
    int32_t id = -1;
    std::optional<engine::codec::Json> json;

    Packet() = default;
    explicit Packet(EnginePacketType engineType) : enginePacketType(engineType) {}
    Packet(EnginePacketType engineType, SocketPacketType socketType, engine::codec::Json payload)
        : enginePacketType(engineType), socketPacketType(socketType), json(std::move(payload)) {}
};

}  // namespace SocketIO
