/*
 * Splits a Socket.IO text frame into packet types, namespace, id and JSON, reading left to right
 * with position on the last character used. Bad types or ids throw, while bad JSON is reported in
 * the result. For "42/chat,17[1]" the namespace is "/chat", the id 17 and the JSON "[1]".
 */
#include "net/Decoder.h"

#include <charconv>
#include <cstddef>

#include "net/SocketIOException.h"

namespace SocketIO {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Errors give the frame's length, so its contents stay out of the message.
std::string FrameSize(std::string_view text) {
    return "frame of " + std::to_string(text.size()) + " characters";
}

[[noreturn]] void Fail(std::string_view text, std::string_view why) {
    throw SocketIOException("Packet decoding failed: " + std::string(why) + " (" + FrameSize(text) + ")");
}

}  // namespace

Decoder::Result Decoder::Decode(std::string_view text) const {
    Result result;
    Packet& packet = result.packet;
    if (text.empty() || !IsDigit(text[0])) {
        Fail(text, "no engine packet type");
    }
    packet.enginePacketType = static_cast<EnginePacketType>(text[0] - '0');

    std::size_t position = 0;
    if (packet.enginePacketType == EnginePacketType::MESSAGE) {
        if (text.size() < 2 || !IsDigit(text[1])) {
            Fail(text, "no socket packet type");
        }
        packet.socketPacketType = static_cast<SocketPacketType>(text[1] - '0');
        position = 1;
    }
    // Frames this short end at their types, and namespace, id and JSON keep their defaults.
    if (text.size() <= 2) {
        return result;
    }

    const std::size_t last = text.size() - 1;
    if (text[position + 1] == '/') {
        std::string nsp;
        while (position < last) {
            ++position;
            // The comma ends the namespace and is consumed without being stored.
            if (text[position] == ',') {
                break;
            }
            nsp += text[position];
        }
        packet.nsp = std::move(nsp);
    } else {
        packet.nsp = "/";
    }

    if (position < last && IsDigit(text[position + 1])) {
        const std::size_t begin = position + 1;
        while (position < last && IsDigit(text[position + 1])) {
            ++position;
        }
        const std::string_view digits = text.substr(begin, position + 1 - begin);
        int32_t id = 0;
        // from_chars reports overflow instead of wrapping, so 2147483648 is refused.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (error != std::errc() || end != digits.data() + digits.size()) {
            Fail(text, "packet id out of range");
        }
        packet.id = id;
    }

    if (position < last) {
        const std::string_view json = text.substr(position + 1);
        packet.json = engine::codec::Json::Parse(json);
        // The packet is still returned, so the caller must check jsonError.
        if (!packet.json) {
            result.jsonError = "Packet JSON did not parse (" + FrameSize(text) + ")";
        }
    }
    return result;
}

}  // namespace SocketIO
