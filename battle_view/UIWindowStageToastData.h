#pragma once

#include <cstdint>
#include <string>

#include "ui/IUIInfoData.h"

enum class InGameToastPositionType : int32_t { Center = 0, Top = 1 };

// One short battle message: the own side's at the centre, the opponent's at the top.
struct UIWindowStageToastData : IUIInfoData {
    int32_t mMessage = 0;
    float mDuration = 0;
    float mStartDelay = 0;
    std::string mMessageS;
    InGameToastPositionType mPositionType = InGameToastPositionType::Center;
};
