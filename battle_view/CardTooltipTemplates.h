#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class UICardDetailInfo;
class UICardInfoTooltip;
class UICardInfoTooltipManager;

// Builds the tooltips and the detail panel from plain shapes: a full card, its name, an agility gauge, the
// description and keyword entries beside it, and the summoned card.
namespace CardTooltipTemplates {

inline constexpr int kEntryCount = 4;
inline constexpr int kGaugeCount = 5;

UICardInfoTooltip& AddTooltip(engine::GameObject& parent, const char* name);
// The manager with its three tooltips and one board anchor per slot of each side, each at anchorOf(my
// team, slot) in the world.
UICardInfoTooltipManager& AddManager(engine::GameObject& parent, std::int32_t slotCount,
                                     const std::function<engine::Vector3(bool, std::int32_t)>& anchorOf);
UICardDetailInfo& AddDetailPanel(engine::GameObject& parent);

}  // namespace CardTooltipTemplates
