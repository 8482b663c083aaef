#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "net/QuestCompleteCountData.h"
#include "tables/QuestTable.h"

class IQuestPlayerState;

// Counts the local player's progress towards daily, achievement and profile quests during a battle; the
// counts travel with the battle result and the server decides what is complete.
class QuestManager : public GameCore::Pattern::Singleton<QuestManager> {
public:
    struct DailyQuestWrappingData {
        std::int32_t questIndex = 0;
        std::optional<QuestTable> questTable;  // none when the table has no such daily quest
    };

    // The player and battle facts counting reads; without them nothing counts. The caller keeps it alive.
    void SetPlayerState(const IQuestPlayerState* state) { mPlayerState = state; }

    // At battle start: the player's daily quests, and no counts.
    void Init();
    void InitDailyQuestWrappingData();
    void ClearAllQuestCompleteCount();

    void UpdateQuestCompleteCountData(QuestSubType subType, std::int64_t value1, std::int64_t value2,
                                      std::int64_t amount);
    void CopyQuestCompleteCountDatas(std::vector<WebQuestCompleteCountData>& daily,
                                     std::vector<WebQuestCompleteCountData>& achievement,
                                     std::vector<WebQuestCompleteCountData>& profile) const;

    static bool CheckCondtion(const QuestTable& row, std::int32_t turn, std::int64_t value1,
                              std::int64_t value2);

    const QuestCompleteCountDatas& GetDailyCounts() const { return mDaliyQuestCompleteCountData; }
    const QuestCompleteCountDatas& GetAchievementCounts() const { return mAchievementQuestCompleteCountData; }
    const QuestCompleteCountDatas& GetProfileCounts() const { return mProfileQuestCompleteCountData; }

private:
    std::optional<QuestTable> AchievementCandidate(std::int32_t group, const QuestTable& first) const;

    const IQuestPlayerState* mPlayerState = nullptr;
    QuestCompleteCountDatas mDaliyQuestCompleteCountData;
    QuestCompleteCountDatas mAchievementQuestCompleteCountData;
    QuestCompleteCountDatas mProfileQuestCompleteCountData;
    std::map<std::int32_t, DailyQuestWrappingData> mDailyQuestWrappingDatas;
};
