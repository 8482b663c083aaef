#pragma once

#include <cstdint>
#include <functional>

#include "ui/IUIInfoData.h"

// What the matching window opens with: the change to the battle scene and the queue figures of the
// matching reply.
struct UIInfoMatchingResultData : IUIInfoData {
    std::function<void()> mCallBack;
    int32_t waitCount = 0;
    int32_t waitSec = 0;
};
