#pragma once

#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"

class PacketContext;

// The base of every message body. A body signs itself only when it overrides GetSig.
struct PacketBody {
    virtual ~PacketBody() = default;
    virtual std::string GetSig(const PacketContext& context) const;
};

// A body of no fields of its own: decoding as PacketBody skips whatever the map holds.
template <>
struct engine::codec::Fields<PacketBody> {
    static constexpr auto kFields = std::make_tuple();
};
