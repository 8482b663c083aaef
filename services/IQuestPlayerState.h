#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// What quest counting reads of the player and the running battle, supplied by the shell.
class IQuestPlayerState {
public:
    virtual ~IQuestPlayerState() = default;

    // False while a battle runs in a play mode that does not count quests (all but player against player).
    virtual bool CountsQuests() const = 0;
    // Turns the local side has used in the running battle; 0 outside a battle.
    virtual std::int32_t GetLocalUsedTurnCount() const = 0;
    // The quest ids of the player's current daily quests.
    virtual std::vector<std::int32_t> GetDailyQuestIndexes() const = 0;
    // The last completed quest of an achievement group; none or 0 when none is completed yet.
    virtual std::optional<std::int32_t> GetCompletedAchievement(std::int32_t group) const = 0;
};
