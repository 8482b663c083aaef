#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

// What the daily quest and achievement rows have and draw alike: the quest's name and reward, the progress
// towards its target and the one claim look of the three that shows.
struct QuestRowParts {
    enum class ClaimLook { Claimable, NotClaimable, Claimed };

    engine::Ref<engine::ui::ProgressBar> mProgressBar;
    engine::Ref<engine::ui::Label> mQuestNameText;
    engine::Ref<engine::ui::Label> mRewardCountText;
    engine::Ref<engine::ui::Label> mProgressText;
    engine::Ref<engine::GameObject> mCompletePanel;
    engine::Ref<engine::GameObject> mButtonOn;
    engine::Ref<engine::GameObject> mButtonOff;
    engine::Ref<engine::GameObject> mButtonComplete;

    // "value/require" and the bar at value / require (empty for a target of 0).
    void DrawProgress(std::int32_t value, std::int32_t require) const;
    // The claimed look comes with the complete panel over the row.
    void ShowClaimLook(ClaimLook look) const;
};
