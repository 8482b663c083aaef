#pragma once

#include <tuple>

#include "engine/codec/MessagePack.h"

// The lobby's badges.
struct IndicateBadgeData {
    bool mDailyQuestBadge = false;
    bool mAchievementQuestBadge = false;
    bool mMailBadge = false;

    // Copies the three flags; nothing when there is no record.
    void SetIndicateBadge(const IndicateBadgeData* other);
};

template <>
struct engine::codec::Fields<IndicateBadgeData> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("mDailyQuestBadge", &IndicateBadgeData::mDailyQuestBadge),
        engine::codec::Field("mAchievementQuestBadge", &IndicateBadgeData::mAchievementQuestBadge),
        engine::codec::Field("mMailBadge", &IndicateBadgeData::mMailBadge));
};
