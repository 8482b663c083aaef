/*
 * Answers quest counting from live state: the scene and the last chosen mode decide whether quests
 * count, the battle driver gives the local turn count, and the user data gives the quest records.
 * A missing battle or record gives 0, an omitted entry or nullopt.
 */
#include "shell/ShellQuestPlayerState.h"

#include "battle/BattleStageManager.h"
#include "battle/Player.h"
#include "shell/GameSceneManager.h"
#include "shell/UserManager.h"

namespace {

bool InBattleScene() {
    const GameSceneManager* scenes = GameSceneManager::FindRoot();
    return scenes && scenes->GetCurSceneType() == GameSceneType::StageScene;
}

}  // namespace

// Outside the battle scene, also when no scene root exists, this is true whatever the mode; the
// mode matters only during a battle.
bool ShellQuestPlayerState::CountsQuests() const {
    // Only ranked battles count.
    return !InBattleScene() || UserManager::Instance().mUserData.mLastSelectStageMode == StageModeType::PVP;
}

std::int32_t ShellQuestPlayerState::GetLocalUsedTurnCount() const {
    if (!InBattleScene() || !BattleStageManager::IsInstance()) {
        return 0;
    }
    const BattleStageManager* driver = BattleStageManager::Instance();
    // The argument true picks the local side.
    const Duelframe::Player* local = driver ? driver->GetPlayerByTeam(true) : nullptr;
    return local ? local->nUsedTurnCount : 0;
}

std::vector<std::int32_t> ShellQuestPlayerState::GetDailyQuestIndexes() const {
    std::vector<std::int32_t> indexes;
    for (const auto& [index, record] : UserManager::Instance().mUserData.mDailyQuestDatas.Datas) {
        // An index whose record is null is left out.
        if (record) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

std::optional<std::int32_t> ShellQuestPlayerState::GetCompletedAchievement(std::int32_t group) const {
    const auto record = UserManager::Instance().mUserData.mAchievementQuestDatas.GetData(group);
    return record ? std::optional<std::int32_t>(record->mQuestCompleteIndex) : std::nullopt;
}
