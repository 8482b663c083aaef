#pragma once

#include <cstdint>
#include <functional>

#include "net/Inventory.h"
#include "ui/IUIInfoData.h"

// What the reward popup opens with: the reward, its texts and what runs when it closes.
struct UIRewardInventoryPopUpData : IUIInfoData {
    Inventory mReward;
    std::function<void()> mCloseCallback;
    int32_t mTitleKey = 0;
    int32_t mDescKey = 0;
};
