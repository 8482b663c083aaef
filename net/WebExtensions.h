#pragma once

#include <optional>
#include <string_view>

#include "engine/codec/Base64.h"
#include "engine/codec/Bytes.h"
#include "engine/codec/MessagePack.h"
#include "net/PacketContext.h"
#include "net/RQPacket.h"
#include "net/RSPacket.h"

// Messages as they travel: a MessagePack map keyed by field names (no class names), carried as base64 text.
namespace WebExtensions {

template <class T>
engine::codec::Bytes ToSerialize(const T& value) {
    return engine::codec::Pack(value);
}

// None for missing or empty bytes and for bytes that are not a T.
template <class T>
std::optional<T> ToDeserialize(engine::codec::ByteView bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    return engine::codec::Unpack<T>(bytes);
}

// Stamps an envelope with the application version, the body, the build time, then the signature, user key
// and session id. With isCheckUserKey and nobody signed in the envelope stays untouched, without a body,
// and is not to be sent.
template <class T>
void SetRQPacketData(RQPacket<T>& packet, T body, bool isCheckUserKey, const PacketContext& context) {
    const int64_t userKey = context.GetUserKey();
    if (isCheckUserKey && userKey == 0) {
        return;
    }
    packet.version = context.GetAppVersion();
    packet.body = std::move(body);
    packet.no = context.GetCurrentTimeMilliseconds();
    packet.ReSerialize(userKey, context);
}

// A bare object from an event's base64 data (the servers' welcome events).
template <class T>
std::optional<T> MakePacketToClass(std::string_view data) {
    const std::optional<engine::codec::Bytes> bytes = engine::codec::Base64::Decode(data);
    if (!bytes) {
        return std::nullopt;
    }
    return ToDeserialize<T>(*bytes);
}

// A request envelope; with T = PacketBody only the envelope's own fields are read.
template <class T>
std::optional<RQPacket<T>> OnRequestPacket(engine::codec::ByteView bytes) {
    return ToDeserialize<RQPacket<T>>(bytes);
}

// A reply envelope; none for missing or empty bytes and for bytes that are not one.
template <class T>
std::optional<RSPacket<T>> OnResponsePacket(engine::codec::ByteView bytes) {
    return ToDeserialize<RSPacket<T>>(bytes);
}

}  // namespace WebExtensions
