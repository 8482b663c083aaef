/*
 * Turns a packet into frame text: one digit for the engine type, then, for a message, the
 * socket-level header and JSON. Encode drives the work, and any standard exception raised below it
 * leaves as a SocketIOException that names the two types and keeps the cause.
 */
#include "net/Encoder.h"

#include <exception>

#include "net/SocketIOException.h"

namespace SocketIO {
namespace {

// Adding the type to '0' gives one character, 4 becoming '4', so highest must not exceed 9.
char TypeDigit(int32_t type, int32_t highest) {
    if (type < 0 || type > highest) {
        throw std::invalid_argument("packet type " + std::to_string(type) + " has no encoding");
    }
    return static_cast<char>('0' + type);
}

// The payload stays out of the message: it may carry a whole request.
std::string Describe(const Packet& packet) {
    return "engine type " + std::to_string(static_cast<int32_t>(packet.enginePacketType)) + ", socket type " +
           std::to_string(static_cast<int32_t>(packet.socketPacketType));
}

void AppendMessage(const Packet& packet, std::string& text) {
    text += TypeDigit(static_cast<int32_t>(packet.socketPacketType),
                      static_cast<int32_t>(SocketPacketType::SPT_CONTROL));
    // The dash ends the attachment count: 2 attachments give "2-", which keeps the count apart
    // from an id that follows.
    if (packet.socketPacketType == SocketPacketType::SPT_BINARY_EVENT ||
        packet.socketPacketType == SocketPacketType::SPT_BINARY_ACK) {
        text += std::to_string(packet.attachments);
        text += '-';
    }
    // The default namespace "/" is implied by leaving it out; another one ends in a comma.
    if (!packet.nsp.empty() && packet.nsp != "/") {
        text += packet.nsp;
        text += ',';
    }
    // Id 0 is a real id and is written; negative means none.
    if (packet.id > -1) {
        text += std::to_string(packet.id);
    }
    if (packet.json) {
        std::string json = packet.json->Dump();
        // A JSON null is dropped here, so the frame ends after the header.
        if (json != "null") {
            text += json;
        }
    }
}

}  // namespace

std::string Encoder::Encode(const Packet& packet) const {
    try {
        std::string text(1, TypeDigit(static_cast<int32_t>(packet.enginePacketType),
                                      static_cast<int32_t>(EnginePacketType::NOOP)));
        if (packet.enginePacketType == EnginePacketType::MESSAGE) {
            AppendMessage(packet, text);
        } else if (packet.enginePacketType == EnginePacketType::PING && packet.json) {
            text += packet.json->Dump();
        }
        return text;
    } catch (const std::exception&) {
        throw SocketIOException("Packet encoding failed: " + Describe(packet), std::current_exception());
    }
}

}  // namespace SocketIO
