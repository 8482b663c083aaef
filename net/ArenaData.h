#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"

// The player's ranked season record as the server sends it.
struct WebArenaData {
    int32_t mSeasonID = 0;
    int32_t mSeasonEndTime = 0;        // seconds
    int32_t mSeasonCalculateTime = 0;  // minutes before the season end at which the calculation starts
    int32_t mBestTierPoint = 0;
    int32_t mCurrentTierPoint = 0;
    int32_t mWinCount = 0;
    int32_t mLoseCount = 0;
    int32_t mDrawCount = 0;
    int32_t mWinningStreak = 0;
    int32_t mLosingStreak = 0;
    int32_t mRank = 0;
};

template <>
struct engine::codec::Fields<WebArenaData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mSeasonID", &WebArenaData::mSeasonID),
                        engine::codec::Field("mSeasonEndTime", &WebArenaData::mSeasonEndTime),
                        engine::codec::Field("mSeasonCalculateTime", &WebArenaData::mSeasonCalculateTime),
                        engine::codec::Field("mBestTierPoint", &WebArenaData::mBestTierPoint),
                        engine::codec::Field("mCurrentTierPoint", &WebArenaData::mCurrentTierPoint),
                        engine::codec::Field("mWinCount", &WebArenaData::mWinCount),
                        engine::codec::Field("mLoseCount", &WebArenaData::mLoseCount),
                        engine::codec::Field("mDrawCount", &WebArenaData::mDrawCount),
                        engine::codec::Field("mWinningStreak", &WebArenaData::mWinningStreak),
                        engine::codec::Field("mLosingStreak", &WebArenaData::mLosingStreak),
                        engine::codec::Field("mRank", &WebArenaData::mRank));
};

// The player's ranked season record as the player's state keeps it: the wire record's fields.
struct ArenaData : WebArenaData {
    // Copies every field of the wire form; nothing when there is none.
    void CopyValue(const WebArenaData* web);
    // The moment the season's calculation starts.
    int64_t GetSeasonCalculateTime() const;
};

template <>
struct engine::codec::Fields<ArenaData> : engine::codec::Fields<WebArenaData> {};
