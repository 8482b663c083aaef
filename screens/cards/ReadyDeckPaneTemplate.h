#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "screens/cards/UIReady_DeckSlotList.h"

namespace ReadyDeckPaneTemplate {

// The deck pane's part of the ready window's template: the deck list, the quick-deck panel (whose
// shortcut runs the given action) and the two glows.
UIReady_DeckSlotList& AddDeckPane(engine::GameObject& parent, engine::Vector2 position,
                                  std::function<void()> onQuickMoveToDeck);

// The template of one deck cell, under the pane's row path.
void RegisterTemplates();

}  // namespace ReadyDeckPaneTemplate
