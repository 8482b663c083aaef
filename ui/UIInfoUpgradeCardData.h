#pragma once

#include <optional>

#include "net/CardData.h"
#include "ui/IUIInfoData.h"

// What the card upgrade window opens with: the card to upgrade, or none to choose one there.
struct UIInfoUpgradeCardData : IUIInfoData {
    std::optional<CardData> upgradeCardData;
};
