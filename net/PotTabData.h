/*
 * Holds what the reward pot screen shows: pot-wide totals, the player's own figures and two
 * history lists. The whole is decoded as one map, and the list elements are decoded through the
 * Fields of their own types, so a change to a history entry's keys changes this message as well.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/MyPotRewardHistoryData.h"
#include "net/WorldRewardHistoryData.h"

// The reward pot screen's data.
struct PotTabData {
    // The pot reply's handler also passes this amount to the player state on its own, before it
    // hands over the whole record.
    int64_t totalPotAmount = 0;
    int64_t totalWorldPower = 0;
    int64_t totalUserCount = 0;
    int32_t bestTierPoint = 0;
    int32_t myTotalPower = 0;
    int32_t myTotalPowerBonus = 0;
    int32_t estimatedReward = 0;
    // Its key string keeps the m prefix, unlike the other keys here, and must stay spelled that
    // way.
    int64_t mDailyDataExpireTime = 0;
    bool completeMainMission = false;
    // Both lists hold their entries by value, so copying a PotTabData copies the histories too.
    std::vector<WorldRewardHistoryData> worldRewardHistoryList;
    std::vector<MyPotRewardHistoryData> myPotRewardHistoryList;
};

template <>
struct engine::codec::Fields<PotTabData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("totalPotAmount", &PotTabData::totalPotAmount),
                        engine::codec::Field("totalWorldPower", &PotTabData::totalWorldPower),
                        engine::codec::Field("totalUserCount", &PotTabData::totalUserCount),
                        engine::codec::Field("bestTierPoint", &PotTabData::bestTierPoint),
                        engine::codec::Field("myTotalPower", &PotTabData::myTotalPower),
                        engine::codec::Field("myTotalPowerBonus", &PotTabData::myTotalPowerBonus),
                        engine::codec::Field("estimatedReward", &PotTabData::estimatedReward),
                        engine::codec::Field("mDailyDataExpireTime", &PotTabData::mDailyDataExpireTime),
                        engine::codec::Field("completeMainMission", &PotTabData::completeMainMission),
                        engine::codec::Field("worldRewardHistoryList", &PotTabData::worldRewardHistoryList),
                        engine::codec::Field("myPotRewardHistoryList", &PotTabData::myPotRewardHistoryList));
};
