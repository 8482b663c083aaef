/*
 * Copies quest rows into maps by type and answers lookups from those copies, so results reflect
 * the last `Rebuild`. A `Once` quest is stored twice, in the flat achievement map and in the map
 * of its group. The group map gives the first step of a chain and confirms the current one, while
 * the step after it is read from the flat map.
 */
#include "tables/QuestIndex.h"

void QuestIndex::Rebuild(const Table<QuestTable>* table) {
    // Cleared before the null check, so a null table leaves an empty index and not the previous
    // rows.
    mAchievements.Clear();
    mAchievementGroupDatas.Clear();
    mDailyQuest.Clear();
    mProfileQuest.Clear();
    if (table == nullptr)
        return;
    for (const auto& [key, quest] : *table) {
        switch (quest.type) {
            case QuestType::Daily:
                mDailyQuest.InsertOrAssign(quest.index, quest);
                break;
            case QuestType::Profile:
                mProfileQuest.InsertOrAssign(quest.index, quest);
                break;
            case QuestType::Once:
                mAchievements.InsertOrAssign(quest.index, quest);
                // The group's map is created at its first quest, so its first entry is the first
                // row met in the table, whatever its `step` says.
                mAchievementGroupDatas.GetOrAdd(quest.group).InsertOrAssign(quest.index, quest);
                break;
            default:
                break;
        }
    }
}

const QuestIndex::QuestMap* QuestIndex::GetQuestTable(std::int32_t type) const {
    switch (type) {
        case static_cast<std::int32_t>(QuestType::Daily):
            return &mDailyQuest;
        case static_cast<std::int32_t>(QuestType::Once):
            return &mAchievements;
        case static_cast<std::int32_t>(QuestType::Profile):
            return &mProfileQuest;
        default:
            return nullptr;
    }
}

std::optional<QuestTable> QuestIndex::GetQuestData(std::int32_t type, std::int32_t index) const {
    const QuestMap* quests = GetQuestTable(type);
    const QuestTable* quest = quests ? quests->Find(index) : nullptr;
    return quest ? std::optional<QuestTable>(*quest) : std::nullopt;
}

std::optional<QuestTable> QuestIndex::GetQuestOnceGroupFirstData(std::int32_t group) const {
    const QuestMap* chain = mAchievementGroupDatas.Find(group);
    // `First()` needs at least one entry.
    if (chain == nullptr || chain->Empty())
        return std::nullopt;
    return chain->First().second;
}

std::optional<QuestTable> QuestIndex::GetQuestOnceGroupNextData(std::int32_t group,
                                                                std::int32_t questIndex) const {
    const QuestMap* chain = mAchievementGroupDatas.Find(group);
    const QuestTable* step = chain ? chain->Find(questIndex) : nullptr;
    if (step == nullptr)
        return std::nullopt;
    // `next` is searched among all `Once` quests, not just this group; a value that matches none
    // of them gives no result.
    return GetQuestData(static_cast<std::int32_t>(QuestType::Once), step->next);
}
