#pragma once

#include "net/QuestCounterSource.h"

// The quest counters the battle counted, read from the quest service for the battle's result.
class ShellQuestCounters final : public QuestCounterSource {
public:
    Counts CopyQuestCompleteCountDatas() const override;
    void ClearAllQuestCompleteCount() override;
};
