#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

// What the daily quest and achievement rows draw alike: the progress towards the quest's target and the
// one claim look of the three that shows.
namespace QuestRowLooks {

enum class ClaimLook { Claimable, NotClaimable, Claimed };

// "value/require" and the bar at value / require (empty for a target of 0).
void DrawProgress(const engine::Ref<engine::ui::Label>& text, const engine::Ref<engine::ui::ProgressBar>& bar,
                  std::int32_t value, std::int32_t require);

// The claimed look comes with the complete panel over the row.
void ShowClaimLook(ClaimLook look, const engine::Ref<engine::GameObject>& completePanel,
                   const engine::Ref<engine::GameObject>& buttonOn,
                   const engine::Ref<engine::GameObject>& buttonOff,
                   const engine::Ref<engine::GameObject>& buttonComplete);

}  // namespace QuestRowLooks
