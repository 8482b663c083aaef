#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>
#include <vector>

// A ranked-match tier ("tier.csv").
struct TierTable {
    std::int32_t index = 0;
    std::int32_t nextTier = 0;
    std::int32_t name = 0;
    std::string icon;
    std::int64_t cardId = 0;
    std::int32_t wpMin = 0;
    std::int32_t wpMax = 0;
    std::int32_t dailyRewardRate = 0;
    float dailyRewardSum = 0.0f;
    float dailyRewardGraph = 0.0f;
    std::vector<float> colorText1;
    std::vector<float> colorText2;
    std::vector<float> colorHead;
    std::vector<float> colorBody;
    std::vector<float> colorBar;

    static const RowFields<TierTable>& Fields();
};
