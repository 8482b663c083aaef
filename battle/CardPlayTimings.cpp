/*
 * Turns an effect row, and for bullets two points, into seconds to wait.
 */
#include "battle/CardPlayTimings.h"

namespace CardPlayTimings {

float CardPlaySeconds(const EffectDirectionTable* row, float moveSeconds) {
    if (!row) {
        return 0.0f;
    }
    const float move = row->cardMoveType == 0 ? moveSeconds : 0.0f;
    return move + row->cardDeleteTime;
}

float BulletFlightSeconds(const EffectDirectionTable& row, engine::Vector3 from, engine::Vector3 to) {
    switch (row.s1bulletType) {
        case InGameVFXBulletMoveType::time:
            return row.s1bulletVal;
        case InGameVFXBulletMoveType::spd:
            // The value is seconds per step of distance, so a larger one flies slower: 250 units
            // at 0.4 take 250 / 100 * 0.4 = 1 second.
            return (to - from).Magnitude() / kBulletSpeedUnit * row.s1bulletVal;
        default:
            return 0.0f;
    }
}

}  // namespace CardPlayTimings
