/*
 * Holds the player's mail list with a total count and two flags, and names all four members for
 * the codec.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/Mail.h"

// The player's mail box.
struct UserMail {
    // Stored apart from mMailList, and nothing here keeps it equal to the list's size.
    int32_t mMailTotalCount = 0;
    std::vector<Mail> mMailList;
    bool mIsReceivedMailInfo = false;
    bool mIsHaveUnreadMail = false;
};

template <>
struct engine::codec::Fields<UserMail> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mMailTotalCount", &UserMail::mMailTotalCount),
                        engine::codec::Field("mMailList", &UserMail::mMailList),
                        engine::codec::Field("mIsReceivedMailInfo", &UserMail::mIsReceivedMailInfo),
                        engine::codec::Field("mIsHaveUnreadMail", &UserMail::mIsHaveUnreadMail));
};
