#pragma once

#include "net/MyPotRewardHistoryDetailData.h"
#include "ui/IUIInfoData.h"

// What the pot reward detail popup opens with.
struct UIInfoPotRewardDetailData : IUIInfoData {
    MyPotRewardHistoryDetailData rewardDetailData;
};
