/*
 * Pairs a plain account record, zeroed and empty by default, with the table that lists its members
 * by name for the codec.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"

// One account of the account-list reply.
struct AccountData {
    int16_t loginType = 0;
    std::string uid;
    int16_t lv = 0;
};

template <>
struct engine::codec::Fields<AccountData> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("loginType", &AccountData::loginType),
        engine::codec::Field("uid", &AccountData::uid), engine::codec::Field("lv", &AccountData::lv));
};
