#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/KeyedDatas.h"

// A daily quest's progress as the server sends it.
struct WebDailyQuestData {
    int32_t mQuestIndex = 0;
    int32_t mQuestValue = 0;      // progress
    bool mQuestComplete = false;  // reward claimed
};

template <>
struct engine::codec::Fields<WebDailyQuestData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mQuestIndex", &WebDailyQuestData::mQuestIndex),
                        engine::codec::Field("mQuestValue", &WebDailyQuestData::mQuestValue),
                        engine::codec::Field("mQuestComplete", &WebDailyQuestData::mQuestComplete));
};

// A daily quest's progress as the player's state keeps it.
struct DailyQuestData {
    int32_t mQuestIndex = 0;
    int32_t mQuestValue = 0;      // progress
    bool mQuestComplete = false;  // reward claimed

    // Copies every field of the wire form; nothing when there is none.
    void CopyValue(const WebDailyQuestData* web);
};

template <>
struct engine::codec::Fields<DailyQuestData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mQuestIndex", &DailyQuestData::mQuestIndex),
                        engine::codec::Field("mQuestValue", &DailyQuestData::mQuestValue),
                        engine::codec::Field("mQuestComplete", &DailyQuestData::mQuestComplete));
};

// The day's quests by quest index, with the day's figures.
class DailyQuestDatas : public KeyedDatas<int32_t, DailyQuestData, &DailyQuestData::mQuestIndex> {
public:
    using KeyedDatas::SetData;
    // Stores a wire record as a new record; nothing for none.
    void SetData(const WebDailyQuestData* web);

    int32_t mBestTierPoint = 0;
    int32_t mMyTotalPower = 0;
    int64_t mDailyDataExpireTime = 0;  // when the daily data expire
};
