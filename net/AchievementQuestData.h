#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/KeyedDatas.h"

// The player's progress in one achievement group.
struct AchievementQuestData {
    int32_t mQuestGroupKey = 0;
    int32_t mQuestValue = 0;          // progress
    int32_t mQuestCompleteIndex = 0;  // the last quest of the group whose reward was claimed; 0 for none
};

template <>
struct engine::codec::Fields<AchievementQuestData> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("mQuestGroupKey", &AchievementQuestData::mQuestGroupKey),
        engine::codec::Field("mQuestValue", &AchievementQuestData::mQuestValue),
        engine::codec::Field("mQuestCompleteIndex", &AchievementQuestData::mQuestCompleteIndex));
};

// The achievement groups by group key.
class AchievementQuestDatas
    : public KeyedDatas<int32_t, AchievementQuestData, &AchievementQuestData::mQuestGroupKey> {
public:
    // The step of a once-only quest by its index; none when the quest table has no such quest.
    using QuestStepLookup = std::function<std::optional<int32_t>(int32_t questIndex)>;
    static std::optional<int32_t> TableQuestStep(int32_t questIndex);

    // The sum of the steps of the last claimed quest of every group.
    int32_t GetCompleteCount(const QuestStepLookup& stepOf = TableQuestStep) const;
};
