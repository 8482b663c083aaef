/*
 * Declares the reply envelope, whose base fields are shared by every body type T.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"

// The reply envelope: the result code (0 = success) and the sync id as decimal text, possibly empty.
struct RSPacketBase {
    int32_t code = 0;
    // RSCallBackData::OnResponse turns empty text into sync id 0.
    std::string syncId;
};

template <class T>
struct RSPacket : RSPacketBase {
    // May be absent even in a successful reply; OnResponse then hands on a null body, so callers
    // must check it.
    std::optional<T> body;
};

template <>
struct engine::codec::Fields<RSPacketBase> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("code", &RSPacketBase::code),
                                                    engine::codec::Field("syncId", &RSPacketBase::syncId));
};

template <class T>
struct engine::codec::Fields<RSPacket<T>> {
    static constexpr auto kFields =
        std::tuple_cat(engine::codec::Fields<RSPacketBase>::kFields,
                       std::make_tuple(engine::codec::Field("body", &RSPacket<T>::body)));
};
