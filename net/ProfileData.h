/*
 * Holds a set of battle figures and groups three such sets: the current season, the previous one
 * and all seasons together. ProfileData is the wire type, decoded by key name, while ProfileDatas
 * has no Fields here and only groups the sets in memory.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/codec/MessagePack.h"

// The player's battle figures of one season, or of all seasons.
struct ProfileData {
    // The same type serves a single season and the all-season total, so the id alone should not be
    // taken as proof of which one a record is.
    int32_t mSeasonID = 0;
    int32_t mBestTierPoint = 0;
    int32_t mCurrentTierPoint = 0;
    int32_t mWinCount = 0;
    int32_t mLoseCount = 0;
    int32_t mPlayCount = 0;
    int32_t mTotalPlayTime = 0;
    int32_t mBestWinningStreak = 0;
    int32_t mSummonCount = 0;
    int32_t mDestroyUnitCount = 0;
    int32_t mUsedUnitCardCount = 0;
    int32_t mUsedMagicCardCount = 0;
    int32_t mTotalAttackDamage = 0;
    int32_t mTotalHealDamage = 0;
};

template <>
struct engine::codec::Fields<ProfileData> {
    // The keys repeat the member names with their m prefix. Renaming a member to a plainer style
    // must leave these strings as they are, or the figures no longer match the map.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mSeasonID", &ProfileData::mSeasonID),
                        engine::codec::Field("mBestTierPoint", &ProfileData::mBestTierPoint),
                        engine::codec::Field("mCurrentTierPoint", &ProfileData::mCurrentTierPoint),
                        engine::codec::Field("mWinCount", &ProfileData::mWinCount),
                        engine::codec::Field("mLoseCount", &ProfileData::mLoseCount),
                        engine::codec::Field("mPlayCount", &ProfileData::mPlayCount),
                        engine::codec::Field("mTotalPlayTime", &ProfileData::mTotalPlayTime),
                        engine::codec::Field("mBestWinningStreak", &ProfileData::mBestWinningStreak),
                        engine::codec::Field("mSummonCount", &ProfileData::mSummonCount),
                        engine::codec::Field("mDestroyUnitCount", &ProfileData::mDestroyUnitCount),
                        engine::codec::Field("mUsedUnitCardCount", &ProfileData::mUsedUnitCardCount),
                        engine::codec::Field("mUsedMagicCardCount", &ProfileData::mUsedMagicCardCount),
                        engine::codec::Field("mTotalAttackDamage", &ProfileData::mTotalAttackDamage),
                        engine::codec::Field("mTotalHealDamage", &ProfileData::mTotalHealDamage));
};

// The player's figures of the current and the previous season and of all seasons.
struct ProfileDatas {
    // Each set starts as its own zeroed object, so a reader can dereference it before a profile
    // reply has arrived. Copying ProfileDatas copies the pointers only: a change to the figures
    // made through one copy shows in the other.
    std::shared_ptr<ProfileData> mCurrentSeasonProfileData = std::make_shared<ProfileData>();
    std::shared_ptr<ProfileData> mPrevSeasonProfileData = std::make_shared<ProfileData>();
    std::shared_ptr<ProfileData> mAllSeasonProfileData = std::make_shared<ProfileData>();
};
