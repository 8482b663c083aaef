#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"

// The reward pot's payout to one tier on one day.
struct WorldTierRewardData {
    int32_t tierIndex = 0;
    int32_t usercount = 0;
    int64_t reward = 0;
};

template <>
struct engine::codec::Fields<WorldTierRewardData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("tierIndex", &WorldTierRewardData::tierIndex),
                        engine::codec::Field("usercount", &WorldTierRewardData::usercount),
                        engine::codec::Field("reward", &WorldTierRewardData::reward));
};

// The reward pot's payout of one day.
struct WorldRewardHistoryData {
    int32_t date = 0;
    int64_t totalPotAmount = 0;
    std::vector<WorldTierRewardData> tierRewardList;
};

template <>
struct engine::codec::Fields<WorldRewardHistoryData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("date", &WorldRewardHistoryData::date),
                        engine::codec::Field("totalPotAmount", &WorldRewardHistoryData::totalPotAmount),
                        engine::codec::Field("tierRewardList", &WorldRewardHistoryData::tierRewardList));
};

// The reward pot's payouts, in the order received.
struct WorldRewardHistoryDatas {
    std::vector<std::shared_ptr<WorldRewardHistoryData>> Datas;
};
