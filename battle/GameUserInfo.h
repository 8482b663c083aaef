#pragma once

#include "net/GameUserInfo.h"

namespace Duelframe {

// One side's battle record: whose it is, its arena standing and its deck, top card first.
using GameUserInfo = ::GameUserInfo;

}  // namespace Duelframe
