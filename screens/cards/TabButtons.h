#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "ui/UIOnOff.h"

// A row of tab buttons, each with its on and off look.
namespace TabButtons {

// The position of the button one of whose looks is the object; 0 when none is.
int PositionOf(const std::vector<UIOnOff>& tabs, const engine::GameObject* clicked);
// The chosen tab shows its on look, the others their off look.
void Show(const std::vector<UIOnOff>& tabs, int chosen);

}  // namespace TabButtons
