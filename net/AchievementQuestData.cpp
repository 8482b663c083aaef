/*
 * Adds up quest steps over the achievement groups, with the quest table as the default source of a
 * step.
 */
#include "net/AchievementQuestData.h"

#include "net/ServerNumbers.h"

#include "tables/GameTableManager.h"

std::optional<int32_t> AchievementQuestDatas::TableQuestStep(int32_t questIndex) {
    const std::optional<QuestTable> quest =
        GameTableManager::Instance().GetQuestData(static_cast<int32_t>(QuestType::Once), questIndex);
    if (!quest) {
        return std::nullopt;
    }
    return quest->step;
}

int32_t AchievementQuestDatas::GetCompleteCount(const QuestStepLookup& stepOf) const {
    int32_t count = 0;
    for (const auto& [group, quest] : Datas) {
        // Groups without a claim are skipped. Claimed quests with steps 3 and 5 and one unknown to
        // the lookup give 3 + 5 + 0 = 8.
        if (quest->mQuestCompleteIndex > 0) {
            count = ServerNumbers::ClampedSum(count, stepOf(quest->mQuestCompleteIndex).value_or(0));
        }
    }
    return count;
}
