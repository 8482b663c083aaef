#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/InGameTouchPointAreaType.h"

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

template <>
struct engine::codec::Fields<GamePlayActionData> {
    using A = GamePlayActionData;
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mActionNum", &A::mActionNum),
                        engine::codec::Field("mActionType", &A::mActionType),
                        engine::codec::Field("mPlayerUserKey", &A::mPlayerUserKey),
                        engine::codec::Field("mCardInstantID", &A::mCardInstantID),
                        engine::codec::Field("mCardIndex", &A::mCardIndex),
                        engine::codec::Field("mTouchPointAreaType", &A::mTouchPointAreaType),
                        engine::codec::Field("mTouchPointUnitSlot", &A::mTouchPointUnitSlot),
                        engine::codec::Field("mTouchPointUserKey", &A::mTouchPointUserKey),
                        engine::codec::Field("misPlayerPassTurn", &A::misPlayerPassTurn),
                        engine::codec::Field("syncDataValue", &A::syncDataValue));
};

// What a completion report and the all-complete notice say of an executed action. The server sets the end
// of the turn's play time (server seconds).
struct GamePlayActionCompleteData {
    std::int32_t mActionNum = 0;
    GamePlayActionType mActionType = GamePlayActionType::None;
    std::int64_t mRemainPlayTime = 0;
};

template <>
struct engine::codec::Fields<GamePlayActionCompleteData> {
    using C = GamePlayActionCompleteData;
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mActionNum", &C::mActionNum),
                        engine::codec::Field("mActionType", &C::mActionType),
                        engine::codec::Field("mRemainPlayTime", &C::mRemainPlayTime));
};
