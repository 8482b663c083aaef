#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <vector>

// The reward of a ranking band in a season ("rankReward.csv").
struct RankRewardTable {
    std::int32_t index = 0;
    std::int32_t season = 0;
    std::int32_t rankMin = 0;
    std::int32_t rankMax = 0;
    std::int32_t rewardId = 0;
    std::int32_t rewardCount = 0;
    std::vector<float> colorHead;
    std::vector<float> colorBody;

    static const RowFields<RankRewardTable>& Fields();
};
