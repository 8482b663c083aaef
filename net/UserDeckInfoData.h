/*
 * Carries a player's deck for a battle log as two nested records, the owner with the deck's name
 * and points, and the list of its cards. Each record has its own field table, because the list
 * inside the outer one is made of the inner type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"

// A card of a logged deck.
struct BattleLogCardData {
    int64_t mIndex = 0;  // card index
    int32_t mAtk = 0;
    int32_t mHP = 0;
};

template <>
struct engine::codec::Fields<BattleLogCardData> {
    // The strings are separate from the C++ names: renaming a member leaves its string as it was,
    // and changing a string changes the message.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mIndex", &BattleLogCardData::mIndex),
                        engine::codec::Field("mAtk", &BattleLogCardData::mAtk),
                        engine::codec::Field("mHP", &BattleLogCardData::mHP));
};

// A player's deck as a battle log shows it.
struct UserDeckInfoData {
    int64_t mUserKey = 0;
    std::string mName;
    std::string mDeckName;
    int16_t mTierPoint = 0;
    // The name is a separate entry in the table, so it travels whatever this flag says.
    bool mShowName = false;
    std::vector<BattleLogCardData> lCardDatas;
};

template <>
struct engine::codec::Fields<UserDeckInfoData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mUserKey", &UserDeckInfoData::mUserKey),
                        engine::codec::Field("mName", &UserDeckInfoData::mName),
                        engine::codec::Field("mDeckName", &UserDeckInfoData::mDeckName),
                        engine::codec::Field("mTierPoint", &UserDeckInfoData::mTierPoint),
                        engine::codec::Field("mShowName", &UserDeckInfoData::mShowName),
                        engine::codec::Field("lCardDatas", &UserDeckInfoData::lCardDatas));
};
