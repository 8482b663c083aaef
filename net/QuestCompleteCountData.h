#pragma once

#include <cstdint>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/KeyedDatas.h"

// How often a quest's action was done, as counted during play.
struct QuestCompleteCountData {
    int32_t mQuestKey = 0;
    int32_t mCompleteCount = 0;
};

template <>
struct engine::codec::Fields<QuestCompleteCountData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mQuestKey", &QuestCompleteCountData::mQuestKey),
                        engine::codec::Field("mCompleteCount", &QuestCompleteCountData::mCompleteCount));
};

// The same count as a battle result carries it.
struct WebQuestCompleteCountData {
    int32_t mQuestKey = 0;
    int32_t mCompleteCount = 0;

    // Copies the counted form back into the wire form.
    void CopyValue(const QuestCompleteCountData& record);
};

template <>
struct engine::codec::Fields<WebQuestCompleteCountData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mQuestKey", &WebQuestCompleteCountData::mQuestKey),
                        engine::codec::Field("mCompleteCount", &WebQuestCompleteCountData::mCompleteCount));
};

// The counts by quest key.
class QuestCompleteCountDatas
    : public KeyedDatas<int64_t, QuestCompleteCountData, &QuestCompleteCountData::mQuestKey> {
public:
    using KeyedDatas::SetData;
    // Adds or replaces; the flag changes nothing.
    void SetData(RecordPtr sData, bool bAddValue);
    // Adds a new key's record, or adds its count to the stored record's.
    void AddData(const QuestCompleteCountData& sData);
};
