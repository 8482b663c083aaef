#pragma once

#include "tables/OrderedMap.h"
#include "tables/QuestTable.h"
#include "tables/Table.h"

#include <cstdint>
#include <optional>

// Quests by kind, and the achievement steps by chain, in file order.
class QuestIndex {
public:
    using QuestMap = OrderedMap<std::int32_t, QuestTable>;

    void Rebuild(const Table<QuestTable>* table);  // WrapperQuestTable

    // The map of QuestType 0, 1 or 2; none for any other type.
    const QuestMap* GetQuestTable(std::int32_t type) const;
    std::optional<QuestTable> GetQuestData(std::int32_t type, std::int32_t index) const;
    std::optional<QuestTable> GetQuestOnceGroupFirstData(std::int32_t group) const;
    std::optional<QuestTable> GetQuestOnceGroupNextData(std::int32_t group, std::int32_t questIndex) const;

    const QuestMap& DailyQuest() const { return mDailyQuest; }
    const QuestMap& Achievements() const { return mAchievements; }
    const QuestMap& ProfileQuest() const { return mProfileQuest; }
    const OrderedMap<std::int32_t, QuestMap>& AchievementGroupDatas() const { return mAchievementGroupDatas; }

private:
    QuestMap mAchievements;
    OrderedMap<std::int32_t, QuestMap> mAchievementGroupDatas;
    QuestMap mDailyQuest;
    QuestMap mProfileQuest;
};
