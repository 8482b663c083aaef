/*
 * Forwards quest events unchanged to the QuestManager singleton, so their sender needs only the
 * IBattleFeedback interface.
 */
#include "services/QuestBattleFeedback.h"

#include "services/QuestManager.h"

void QuestBattleFeedback::UpdateQuestCompleteCountData(QuestSubType subType, std::int64_t value1,
                                                       std::int64_t value2, std::int64_t amount) {
    QuestManager::Instance().UpdateQuestCompleteCountData(subType, value1, value2, amount);
}
