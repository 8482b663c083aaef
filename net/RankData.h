/*
 * Declares a ranking entry and its codec table; RankTabData uses it both for list rows and for the
 * player's own rank.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"

// One entry of a ranking.
struct RankData {
    int32_t mRank = 0;
    int64_t mUserKey = 0;
    std::string mName;
    int32_t mTierPoint = 0;
};

// Needed wherever a RankData is nested in another coded type.
template <>
struct engine::codec::Fields<RankData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mRank", &RankData::mRank),
                        engine::codec::Field("mUserKey", &RankData::mUserKey),
                        engine::codec::Field("mName", &RankData::mName),
                        engine::codec::Field("mTierPoint", &RankData::mTierPoint));
};
