#pragma once

#include <vector>

#include "net/CardData.h"
#include "ui/IUIInfoData.h"

// What the card-pack opening window opens with: the cards the purchase added.
struct UIGachaCardData : IUIInfoData {
    std::vector<CardData> mGachaCardData;
};
