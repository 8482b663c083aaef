#pragma once

#include "battle/IBattleFeedback.h"

// Passes the battle's quest events to the quest counters; installed by the battle screen.
class QuestBattleFeedback : public IBattleFeedback {
public:
    void UpdateQuestCompleteCountData(QuestSubType subType, std::int64_t value1, std::int64_t value2,
                                      std::int64_t amount) override;
};
