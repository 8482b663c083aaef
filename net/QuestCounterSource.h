#pragma once

#include <vector>

#include "net/QuestCompleteCountData.h"

// The quest counters a battle counted, as its result carries them. The services answer for it; this base
// counted nothing.
class QuestCounterSource {
public:
    struct Counts {
        std::vector<WebQuestCompleteCountData> daily;
        std::vector<WebQuestCompleteCountData> achievement;
        std::vector<WebQuestCompleteCountData> profile;
    };

    virtual ~QuestCounterSource() = default;

    virtual Counts CopyQuestCompleteCountDatas() const { return {}; }
    virtual void ClearAllQuestCompleteCount() {}
};
