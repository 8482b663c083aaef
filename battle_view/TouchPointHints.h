#pragma once

#include <array>
#include <cstdint>
#include <vector>

class BoardSlotRegistry;
class BoardUnitBase;
struct BoardSlot;

// Which board slots light up around a move: the attack-range marks of an attacking unit and the hint arrows
// from a hovered own slot toward the opposite slots.
namespace TouchPointHints {

// One hint toward an opposite slot: the plain arrow when it is empty, the target arrow when a unit holds it,
// neither when there is no such slot.
struct ArrowPair {
    bool normal = false;
    bool target = false;

    bool operator==(const ArrowPair&) const = default;
};

// The other team's unit-list places within the attacker's attack range of its slot; none for a confused
// attacker or one without a card row.
std::vector<const BoardSlot*> AttackRangeSlots(BoardSlotRegistry& slots, const BoardUnitBase& attacker);

// Toward the opposite slots left of, across from and right of the hovered slot, in this order.
std::array<ArrowPair, 3> HoverArrows(BoardSlotRegistry& slots, bool bHoveredTeam, std::int32_t hoveredSlot);

}  // namespace TouchPointHints
