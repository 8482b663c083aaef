#pragma once

#include "battle/GameUserInfo.h"
#include "net/ReplayGameData.h"

namespace Duelframe {

using ReplayGameData = ::ReplayGameData;

}  // namespace Duelframe
