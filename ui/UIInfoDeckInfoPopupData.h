#pragma once

#include <cstdint>

#include "net/UserDeckInfoData.h"
#include "ui/IUIInfoData.h"

// What the deck information popup opens with: the deck and the tier point of its player.
struct UIInfoDeckInfoPopupData : IUIInfoData {
    int16_t mUserTierPoint = 0;
    UserDeckInfoData mUserDeckInfoData;
};
