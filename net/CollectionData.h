#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/KeyedDatas.h"

// A card the player has collected.
struct CollectionData {
    int64_t mCardIndex = 0;  // a card index the player has collected
};

template <>
struct engine::codec::Fields<CollectionData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mCardIndex", &CollectionData::mCardIndex));
};

using CollectionDatas = KeyedDatas<int64_t, CollectionData, &CollectionData::mCardIndex>;
