/*
 * Pairs a quest's index with the player's value in it and gives KeyedDatas mQuestIndex as the key
 * member, so the int32_t key type there must follow that member's type.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/KeyedDatas.h"

// The player's progress in one profile quest.
struct ProfileQuestData {
    int32_t mQuestIndex = 0;
    int32_t mQuestValue = 0;
};

template <>
struct engine::codec::Fields<ProfileQuestData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mQuestIndex", &ProfileQuestData::mQuestIndex),
                        engine::codec::Field("mQuestValue", &ProfileQuestData::mQuestValue));
};

using ProfileQuestDatas = KeyedDatas<int32_t, ProfileQuestData, &ProfileQuestData::mQuestIndex>;
