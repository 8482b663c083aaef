#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"

// The request envelope's own fields, stamped when a request is built.
struct PacketBase {
    int64_t userKey = 0;
    int64_t no = 0;  // the device's UTC time in Unix milliseconds at building
    std::string version;
    std::string sessionId;
    std::string sig;
    int64_t syncId = 0;
};

template <>
struct engine::codec::Fields<PacketBase> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("userKey", &PacketBase::userKey), engine::codec::Field("no", &PacketBase::no),
        engine::codec::Field("version", &PacketBase::version),
        engine::codec::Field("sessionId", &PacketBase::sessionId),
        engine::codec::Field("sig", &PacketBase::sig), engine::codec::Field("syncId", &PacketBase::syncId));
};
