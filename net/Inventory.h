#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"

// An item entry of a reward list.
struct Inventory {
    int32_t mIndex = 0;  // item id: 10 is gold, 21 a card
    int32_t mCount = 0;
    int32_t mExpire = 0;
};

template <>
struct engine::codec::Fields<Inventory> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("mIndex", &Inventory::mIndex),
                                                    engine::codec::Field("mCount", &Inventory::mCount),
                                                    engine::codec::Field("mExpire", &Inventory::mExpire));
};
