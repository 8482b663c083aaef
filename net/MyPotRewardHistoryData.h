/*
 * Carries one day of the player's pot share between MessagePack and the program. The Fields
 * specialisation pairs each member with its key string, so renaming a member in C++ leaves the
 * wire format alone, while changing a string changes what is read and written.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"

// The player's share of the reward pot on one day.
struct MyPotRewardHistoryData {
    int32_t date = 0;
    // Totals over the whole pot use 64 bits; the player's own power and reward below use 32.
    int64_t totalPotAmount = 0;
    int64_t totalWorldPower = 0;
    int32_t bestTierIndex = 0;
    int32_t power = 0;
    int32_t rewardAmount = 0;
    int32_t receive = 0;
};

template <>
struct engine::codec::Fields<MyPotRewardHistoryData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("date", &MyPotRewardHistoryData::date),
                        engine::codec::Field("totalPotAmount", &MyPotRewardHistoryData::totalPotAmount),
                        engine::codec::Field("totalWorldPower", &MyPotRewardHistoryData::totalWorldPower),
                        engine::codec::Field("bestTierIndex", &MyPotRewardHistoryData::bestTierIndex),
                        engine::codec::Field("power", &MyPotRewardHistoryData::power),
                        engine::codec::Field("rewardAmount", &MyPotRewardHistoryData::rewardAmount),
                        engine::codec::Field("receive", &MyPotRewardHistoryData::receive));
};

// The player's shares, in the order received.
struct MyPotRewardHistoryDatas {
    // Entries are shared pointers here, while PotTabData holds the same type by value.
    std::vector<std::shared_ptr<MyPotRewardHistoryData>> Datas;
};
