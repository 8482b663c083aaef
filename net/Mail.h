/*
 * Holds one mailbox entry as plain data, with the table that ties each member to its wire name so
 * the codec can handle a Mail inside a message body.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"

// One mail of the mail box.
struct Mail {
    int16_t type = 0;
    int32_t itemId = 0;
    int32_t quantity = 0;
    int32_t gm = 0;
    int32_t title = 0;
    int64_t paidQty = 0;
    int64_t id = 0;
    int64_t sender = 0;
    int64_t arrived = 0;
    int64_t expire = 0;
    std::string content;
};

// A new member needs an entry here as well as its declaration, and the quoted name has to match
// the wire name exactly, case included.
template <>
struct engine::codec::Fields<Mail> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("type", &Mail::type), engine::codec::Field("itemId", &Mail::itemId),
        engine::codec::Field("quantity", &Mail::quantity), engine::codec::Field("gm", &Mail::gm),
        engine::codec::Field("title", &Mail::title), engine::codec::Field("paidQty", &Mail::paidQty),
        engine::codec::Field("id", &Mail::id), engine::codec::Field("sender", &Mail::sender),
        engine::codec::Field("arrived", &Mail::arrived), engine::codec::Field("expire", &Mail::expire),
        engine::codec::Field("content", &Mail::content));
};
