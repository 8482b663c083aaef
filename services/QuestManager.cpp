/*
 * Matches each battle event against daily, achievement and profile quests and records its amount
 * for those that fit. Init reads the daily quests from the player state and clears the counts, so
 * it belongs after SetPlayerState and before the first event. Achievement and profile rows are
 * looked up in the tables on each event instead. All three kinds share the test in CheckCondtion
 * but keep separate counts, which CopyQuestCompleteCountDatas copies out as lists.
 */
#include "services/QuestManager.h"

#include "services/IQuestPlayerState.h"
#include "tables/GameTableManager.h"

namespace {

// A condition of 0 or less is no condition and passes whatever its type. Above and Below include
// the bound: with a condition of 5, a value of 5 passes both.
bool Holds(QuestConditionType type, std::int32_t condition, std::int64_t value) {
    if (condition <= 0)
        return true;
    switch (type) {
        case QuestConditionType::equal:
            return value == condition;
        case QuestConditionType::Above:
            return value >= condition;
        case QuestConditionType::Below:
            return value <= condition;
    }
    return true;
}

void Count(QuestCompleteCountDatas& counts, std::int32_t questIndex, std::int64_t amount) {
    counts.AddData(QuestCompleteCountData{questIndex, static_cast<std::int32_t>(amount)});
}

void CopyCounts(const QuestCompleteCountDatas& counts, std::vector<WebQuestCompleteCountData>& list) {
    // The caller's list is replaced, not extended.
    list.clear();
    for (const auto& [key, record] : counts.Datas) {
        WebQuestCompleteCountData& copy = list.emplace_back();
        copy.CopyValue(*record);
    }
}

}  // namespace

void QuestManager::Init() {
    InitDailyQuestWrappingData();
    ClearAllQuestCompleteCount();
}

void QuestManager::InitDailyQuestWrappingData() {
    // Emptied before the state check, so without a player state no quests of an earlier battle
    // remain.
    mDailyQuestWrappingDatas.clear();
    if (!mPlayerState)
        return;
    const GameTableManager& tables = GameTableManager::Instance();
    for (const std::int32_t questIndex : mPlayerState->GetDailyQuestIndexes()) {
        // Keyed by quest index, so an index listed twice still counts once per event.
        mDailyQuestWrappingDatas[questIndex] = {
            questIndex, tables.GetQuestData(static_cast<std::int32_t>(QuestType::Daily), questIndex)};
    }
}

void QuestManager::ClearAllQuestCompleteCount() {
    mDaliyQuestCompleteCountData.DeleteAll();
    mAchievementQuestCompleteCountData.DeleteAll();
    mProfileQuestCompleteCountData.DeleteAll();
}

bool QuestManager::CheckCondtion(const QuestTable& row, std::int32_t turn, std::int64_t value1,
                                 std::int64_t value2) {
    if (row.index <= 0)
        return false;
    // The turn limit is exclusive: with cndTurn 5, turn 4 still counts and turn 5 does not. A
    // cndTurn of 0 sets no limit.
    if (row.cndTurn > 0 && turn >= row.cndTurn)
        return false;
    return Holds(row.cond1Type, row.cond1, value1) && Holds(row.cond2Type, row.cond2, value2);
}

// Picks the one quest of a group that can count now: the first while none is completed, otherwise
// the one the table gives after the completed one. Reads mPlayerState unchecked, so the caller has
// to test it first, as UpdateQuestCompleteCountData does.
std::optional<QuestTable> QuestManager::AchievementCandidate(std::int32_t group,
                                                             const QuestTable& first) const {
    const std::optional<std::int32_t> completed = mPlayerState->GetCompletedAchievement(group);
    if (!completed || *completed <= 0)
        return first;
    return GameTableManager::Instance().GetQuestOnceGroupNextData(group, *completed);
}

void QuestManager::UpdateQuestCompleteCountData(QuestSubType subType, std::int64_t value1,
                                                std::int64_t value2, std::int64_t amount) {
    if (!mPlayerState || !mPlayerState->CountsQuests())
        return;
    // Read once, so all quests are judged by the same turn for this event.
    const std::int32_t turn = mPlayerState->GetLocalUsedTurnCount();
    auto counts = [&](const QuestTable& row) {
        return row.subType == subType && CheckCondtion(row, turn, value1, value2);
    };
    // A daily quest the table does not know has nothing to match against.
    for (const auto& [questIndex, wrapper] : mDailyQuestWrappingDatas) {
        if (wrapper.questTable && counts(*wrapper.questTable))
            Count(mDaliyQuestCompleteCountData, wrapper.questTable->index, amount);
    }
    const GameTableManager& tables = GameTableManager::Instance();
    for (const auto& [group, chain] : tables.AchievementGroupDatas()) {
        // An empty group has no first quest to pass on below.
        if (chain.Empty())
            continue;
        const std::optional<QuestTable> candidate = AchievementCandidate(group, chain.First().second);
        if (candidate && counts(*candidate))
            Count(mAchievementQuestCompleteCountData, candidate->index, amount);
    }
    // Profile quests have no chain, so every row that fits counts, not one per group.
    for (const auto& [questIndex, row] : tables.ProfileQuest()) {
        if (counts(row))
            Count(mProfileQuestCompleteCountData, row.index, amount);
    }
}

void QuestManager::CopyQuestCompleteCountDatas(std::vector<WebQuestCompleteCountData>& daily,
                                               std::vector<WebQuestCompleteCountData>& achievement,
                                               std::vector<WebQuestCompleteCountData>& profile) const {
    CopyCounts(mDaliyQuestCompleteCountData, daily);
    CopyCounts(mAchievementQuestCompleteCountData, achievement);
    CopyCounts(mProfileQuestCompleteCountData, profile);
}
