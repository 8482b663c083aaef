#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/PacketBase.h"
#include "net/PacketBody.h"
#include "net/PacketContext.h"

// A request: the envelope with its body. An envelope left without a body is never sent.
template <class T>
struct RQPacket : PacketBase {
    std::optional<T> body;

    virtual ~RQPacket() = default;

    // The signature is computed from the final body, so this runs after the body is in place.
    virtual void ReSerialize(int64_t serverUserKey, const PacketContext& context) {
        sig = body ? body->GetSig(context) : std::string();
        userKey = serverUserKey;
        sessionId = context.GetSessionId();
    }
};

template <class T>
struct engine::codec::Fields<RQPacket<T>> {
    static constexpr auto kFields =
        std::tuple_cat(engine::codec::Fields<PacketBase>::kFields,
                       std::make_tuple(engine::codec::Field("body", &RQPacket<T>::body)));
};
