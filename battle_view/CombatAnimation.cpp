/*
 * Gives the start delay for an attack trigger and the point an attacker lunges to, found by
 * turning the slot difference into a column of the offset tables and scaling by the board cell.
 */
#include "battle_view/CombatAnimation.h"

namespace {

constexpr float kEnemyX[] = {-2, -1.42f, 0, 1.42f, 2};
constexpr float kEnemyDepth[] = {0, 1.42f, 2, 1.42f, 0};
constexpr float kOwnX[] = {-2, -2, 0, 2, 2};

// Differences beyond three share the outer columns: 4 and 5 give 4, 1 to 3 give 3, -1 to -3 give
// 1.
int Column(std::int32_t difference) {
    if (difference >= 4) {
        return 4;
    }
    if (difference >= 1) {
        return 3;
    }
    if (difference == 0) {
        return 2;
    }
    return difference <= -4 ? 0 : 1;
}

}  // namespace

float CombatAnimation::StartDelay(std::string_view trigger) {
    if (trigger == "_attack3") {
        return 0.4f;
    }
    return trigger == "_attack2" ? 0.2f : 0.0f;
}

engine::Vector3 CombatAnimation::LungePoint(bool attackerMyTeam, std::int32_t attackerSlot, bool targetMyTeam,
                                            std::optional<std::int32_t> targetSlot,
                                            engine::Vector3 targetPosition) {
    // A target with no slot is met at its own position, with no offset.
    if (!targetSlot) {
        return targetPosition;
    }
    const int column = Column(attackerSlot - *targetSlot);
    const bool sameTeam = attackerMyTeam == targetMyTeam;
    const float x = sameTeam ? kOwnX[column] : kEnemyX[column];
    float depth = sameTeam ? 0 : kEnemyDepth[column];
    // The board's depth runs toward the enemy's side: the local team's lunge stops short of it from below.
    if (attackerMyTeam) {
        depth = -depth;
    }
    return targetPosition + engine::Vector3{x, depth, 0} * kCellWorldUnits;
}
