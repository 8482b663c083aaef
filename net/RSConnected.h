#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"

// The web server's welcome once the Engine.IO handshake is done; it arrives as a bare object.
struct RSConnected {
    std::string socketid;  // the server's id for this connection
    std::string svrip;
    int32_t realport = 0;
    std::string strcypher;
    int64_t sessionKey = 0;
};

// The game server's welcome, of the same fields.
struct GSConnected : RSConnected {};

template <>
struct engine::codec::Fields<RSConnected> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("socketid", &RSConnected::socketid),
                        engine::codec::Field("svrip", &RSConnected::svrip),
                        engine::codec::Field("realport", &RSConnected::realport),
                        engine::codec::Field("strcypher", &RSConnected::strcypher),
                        engine::codec::Field("sessionKey", &RSConnected::sessionKey));
};

template <>
struct engine::codec::Fields<GSConnected> {
    static constexpr auto kFields = engine::codec::Fields<RSConnected>::kFields;
};
