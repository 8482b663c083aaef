/*
 * Holds the player's identity record and the table that names all ten of its members for the
 * codec. Numbers start at zero and strings empty, while the daily quest list starts filled.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"

// The signed-in player's identity.
struct UserInfo {
    int64_t mUserKey = 0;
    int64_t lastTime = 0;
    int64_t mTimeZoneTime = 0;
    std::string mLoginID;
    std::string mName;
    std::string mSessionId;
    std::string mTimeZone;
    std::string mMemo;
    int32_t mNameChangeCount = 0;
    // A newly built UserInfo already has these six ids, so a non-empty list does not show that one
    // was received. Code that builds its own list must assign or clear first, or its ids end up
    // behind these.
    std::vector<int32_t> mDailyQuestList{7010, 7020, 7030, 7050, 7110, 7130};
};

template <>
struct engine::codec::Fields<UserInfo> {
    // Nothing ties this tuple to the struct, so a member left out compiles without complaint and
    // simply takes no part in the message.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mUserKey", &UserInfo::mUserKey),
                        engine::codec::Field("lastTime", &UserInfo::lastTime),
                        engine::codec::Field("mTimeZoneTime", &UserInfo::mTimeZoneTime),
                        engine::codec::Field("mLoginID", &UserInfo::mLoginID),
                        engine::codec::Field("mName", &UserInfo::mName),
                        engine::codec::Field("mSessionId", &UserInfo::mSessionId),
                        engine::codec::Field("mTimeZone", &UserInfo::mTimeZone),
                        engine::codec::Field("mMemo", &UserInfo::mMemo),
                        engine::codec::Field("mNameChangeCount", &UserInfo::mNameChangeCount),
                        engine::codec::Field("mDailyQuestList", &UserInfo::mDailyQuestList));
};
