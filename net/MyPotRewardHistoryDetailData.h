/*
 * Carries the detailed view of one day's pot share, decoded by key name through its Fields
 * specialisation. It splits the player's power into main and sub parts, where the history entry
 * has a single power value.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"

// The detail of the player's share on one day.
struct MyPotRewardHistoryDetailData {
    int32_t date = 0;
    int64_t totalPotAmount = 0;
    int64_t totalWorldPower = 0;
    int32_t mainPower = 0;
    int32_t subPower = 0;
    int32_t subBonusPercent = 0;
    // This is 64 bits wide here but 32 bits in MyPotRewardHistoryData, so copying it to that type
    // can lose the upper half.
    int64_t rewardAmount = 0;
    int32_t receive = 0;
    int64_t receiveDate = 0;
};

template <>
struct engine::codec::Fields<MyPotRewardHistoryDetailData> {
    // A member missing from this tuple is not part of the encoding, so a new one needs an entry
    // here too.
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("date", &MyPotRewardHistoryDetailData::date),
        engine::codec::Field("totalPotAmount", &MyPotRewardHistoryDetailData::totalPotAmount),
        engine::codec::Field("totalWorldPower", &MyPotRewardHistoryDetailData::totalWorldPower),
        engine::codec::Field("mainPower", &MyPotRewardHistoryDetailData::mainPower),
        engine::codec::Field("subPower", &MyPotRewardHistoryDetailData::subPower),
        engine::codec::Field("subBonusPercent", &MyPotRewardHistoryDetailData::subBonusPercent),
        engine::codec::Field("rewardAmount", &MyPotRewardHistoryDetailData::rewardAmount),
        engine::codec::Field("receive", &MyPotRewardHistoryDetailData::receive),
        engine::codec::Field("receiveDate", &MyPotRewardHistoryDetailData::receiveDate));
};
