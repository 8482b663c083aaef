#pragma once

#include <cstdint>

#include "net/ArenaBattleLogData.h"
#include "ui/IUIInfoData.h"

// What the battle log window opens with: whose log it shows and the entries.
struct UIInfoBattleLogData : IUIInfoData {
    int64_t mShowUserKey = 0;
    ArenaBattleLogDatas mArenaBattleLogDatas;
};
