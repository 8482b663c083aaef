#pragma once

#include "net/CardData.h"
#include "ui/IUIInfoData.h"

// What the card information popup opens with.
struct UIInfoCardPopupData : IUIInfoData {
    CardData mCardData;
    bool mShowQuickBtn = false;
};
