#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

// Where and when an attacking unit's lunge goes. The rules time the hit and the return themselves; the chip
// moves in those same seconds.
class CombatAnimation {
public:
    // The lunge offsets are given in board cells; a cell is this many world units of the battle screen.
    static constexpr float kCellWorldUnits = 40;

    // The wind-up before the move, by the trigger the rules chose: "_attack1" none, "_attack2" 0.2 s,
    // "_attack3" 0.4 s.
    static float StartDelay(std::string_view trigger);
    // Beside a unit target, offset by the column the slot difference picks (mirrored toward the attacker's
    // side); onto a side target's own position (targetSlot none).
    static engine::Vector3 LungePoint(bool attackerMyTeam, std::int32_t attackerSlot, bool targetMyTeam,
                                      std::optional<std::int32_t> targetSlot, engine::Vector3 targetPosition);
};
