/*
 * Describes the ranked battle log as three nested records: the log holds battles, and a battle
 * holds its sides. Each record is followed by its codec table, so the inner tables are declared
 * before the outer ones that depend on them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"

// One side of a logged ranked battle.
struct ArenaBattleLogUserData {
    int64_t mUserKey = 0;
    std::string mName;
    // Only 16 bits, while WebArenaData keeps tier points in 32, so a value above 32767 does not
    // fit.
    int16_t mTierPoint = 0;
    int16_t mGetTierPoint = 0;
    int32_t mPlayCount = 0;
};

template <>
struct engine::codec::Fields<ArenaBattleLogUserData> {
    // The strings include the members' m prefix, which is thus part of the coded name.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mUserKey", &ArenaBattleLogUserData::mUserKey),
                        engine::codec::Field("mName", &ArenaBattleLogUserData::mName),
                        engine::codec::Field("mTierPoint", &ArenaBattleLogUserData::mTierPoint),
                        engine::codec::Field("mGetTierPoint", &ArenaBattleLogUserData::mGetTierPoint),
                        engine::codec::Field("mPlayCount", &ArenaBattleLogUserData::mPlayCount));
};

// One logged ranked battle.
struct ArenaBattleLogData {
    int64_t mLogSN = 0;
    int64_t mBattleTime = 0;
    int32_t mSeasonID = 0;
    std::string mBuildVersion;
    // The type does not fix the number of sides, so the list can be empty or hold more than two.
    std::vector<ArenaBattleLogUserData> mArenaBattleLogUserDataList;
    // Has the same 64-bit type as a side's mUserKey, so the two compare without loss; both default
    // to 0.
    int64_t mWinUserKey = 0;
};

template <>
struct engine::codec::Fields<ArenaBattleLogData> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("mLogSN", &ArenaBattleLogData::mLogSN),
        engine::codec::Field("mBattleTime", &ArenaBattleLogData::mBattleTime),
        engine::codec::Field("mSeasonID", &ArenaBattleLogData::mSeasonID),
        engine::codec::Field("mBuildVersion", &ArenaBattleLogData::mBuildVersion),
        engine::codec::Field("mArenaBattleLogUserDataList", &ArenaBattleLogData::mArenaBattleLogUserDataList),
        engine::codec::Field("mWinUserKey", &ArenaBattleLogData::mWinUserKey));
};

// The player's logged ranked battles.
struct ArenaBattleLogDatas {
    std::vector<ArenaBattleLogData> lArenaBattleLog;
};

template <>
struct engine::codec::Fields<ArenaBattleLogDatas> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("lArenaBattleLog", &ArenaBattleLogDatas::lArenaBattleLog));
};
