#pragma once

#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/GameResultType.h"

// The result of a solo battle as the server records it.
struct GameResultData {
    GameResultType mResultType{GameResultType::DRAW};
};

template <>
struct engine::codec::Fields<GameResultData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mResultType", &GameResultData::mResultType));
};
