#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/KeyedDatas.h"

// A collection reward the player has claimed.
struct CollectionQuestCompleteData {
    int32_t mCollectionIndex = 0;  // a collection whose reward was claimed
};

template <>
struct engine::codec::Fields<CollectionQuestCompleteData> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("mCollectionIndex", &CollectionQuestCompleteData::mCollectionIndex));
};

using CollectionQuestCompleteDatas =
    KeyedDatas<int32_t, CollectionQuestCompleteData, &CollectionQuestCompleteData::mCollectionIndex>;
