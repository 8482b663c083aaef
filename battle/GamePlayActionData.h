#pragma once

#include <cstdint>

#include "battle/BoardSlotRegistry.h"

enum class GamePlayActionType : std::int32_t {
    None = 0,
    UseCard = 1,
    PassTurn = 2,
};

// One battle action as it is sent, relayed, replayed and executed: a card play at a board point, or a pass.
struct GamePlayActionData {
    std::int32_t mActionNum = 0;
    GamePlayActionType mActionType = GamePlayActionType::None;
    std::int64_t mPlayerUserKey = 0;
    std::int32_t mCardInstantID = 0;
    std::int64_t mCardIndex = 0;
    InGameTouchPointAreaType mTouchPointAreaType = InGameTouchPointAreaType::Unit_Slot;
    std::int32_t mTouchPointUnitSlot = 0;
    // The side that owns the touched point; 0 for the whole field.
    std::int64_t mTouchPointUserKey = 0;
    bool misPlayerPassTurn = false;
    std::int64_t syncDataValue = 0;
};
