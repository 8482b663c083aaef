/*
 * Overwrites the held badge flags with another record's; a null record leaves them unchanged.
 */
#include "net/IndicateBadgeData.h"

void IndicateBadgeData::SetIndicateBadge(const IndicateBadgeData* other) {
    if (other == nullptr) {
        return;
    }
    mDailyQuestBadge = other->mDailyQuestBadge;
    mAchievementQuestBadge = other->mAchievementQuestBadge;
    mMailBadge = other->mMailBadge;
}
