/*
 * Has the quest service fill the three parts of one Counts value, and leaves clearing to a
 * separate call.
 */
#include "shell/ShellQuestCounters.h"

#include "services/QuestManager.h"

QuestCounterSource::Counts ShellQuestCounters::CopyQuestCompleteCountDatas() const {
    Counts counts;
    QuestManager::Instance().CopyQuestCompleteCountDatas(counts.daily, counts.achievement, counts.profile);
    return counts;
}

void ShellQuestCounters::ClearAllQuestCompleteCount() {
    QuestManager::Instance().ClearAllQuestCompleteCount();
}
