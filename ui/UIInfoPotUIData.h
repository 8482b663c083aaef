#pragma once

#include <cstdint>

#include "ui/IUIInfoData.h"

enum class PotTabType : std::int32_t { Today_Pot = 0, World_History = 1, My_History = 2, RankTable = 3 };

// What the reward pot window opens with: its first tab.
struct UIInfoPotUIData : IUIInfoData {
    explicit UIInfoPotUIData(PotTabType tab) : potTabType(tab) {}
    PotTabType potTabType = PotTabType::Today_Pot;
};
