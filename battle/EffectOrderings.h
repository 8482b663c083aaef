#pragma once

#include <array>
#include <vector>

class BoardSlotRegistry;
class BoardUnitBase;
class UnitBase;

// The orders in which the board-return effects move units: the local side's units first, then the other
// side's, each list by board slot. The order decides which deck positions and hand places the units take,
// so every peer must reproduce it: the sorts are stable, and units on equal slots (none, or a slot number
// read twice) keep their target order.
namespace EffectOrderings {

using UnitLists = std::array<std::vector<BoardUnitBase*>, 2>;

// Board units only, local side first; each list lowest slot first.
UnitLists OrderUnitsForFieldToHand(const std::vector<UnitBase*>& lTarget, const BoardSlotRegistry& slots);
// Board units only, local side first; each list highest slot first.
UnitLists OrderUnitsForFieldToDeck(const std::vector<UnitBase*>& lTarget, const BoardSlotRegistry& slots);

}  // namespace EffectOrderings
