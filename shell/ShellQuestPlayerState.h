#pragma once

#include "services/IQuestPlayerState.h"

// What quest counting reads in the shipped client: the signed-in player's daily quests and achievement
// records, the play mode last chosen, and the running battle's local side.
class ShellQuestPlayerState final : public IQuestPlayerState {
public:
    bool CountsQuests() const override;
    std::int32_t GetLocalUsedTurnCount() const override;
    std::vector<std::int32_t> GetDailyQuestIndexes() const override;
    std::optional<std::int32_t> GetCompletedAchievement(std::int32_t group) const override;
};
