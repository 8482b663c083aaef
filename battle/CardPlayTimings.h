#pragma once

#include "engine/core/Math.h"
#include "tables/EffectDirectionTable.h"

// How long the card moves and presentations that the rules wait on take. They are data of the rules, not
// measurements of the drawing: the battle screen plays its animations in these times.
namespace CardPlayTimings {

inline constexpr float kHandCardToBoardMove = 0.5f;
inline constexpr float kUseCardMove = 0.3f;
inline constexpr float kHandCardToDeckMove = 0.5f;
inline constexpr float kBoardUnitToHandMove = 0.5f;
inline constexpr float kBoardUnitToDeckMove = 0.6f;
// Distances of bullets timed by speed are counted in steps of this many units.
inline constexpr float kBulletSpeedUnit = 100.0f;

// A played card's move to the board or the use point, then its landing effect: the move only when the row
// says the card moves first (card move type 0); any other move type plays in place. Without a row the play
// completes at once.
float CardPlaySeconds(const EffectDirectionTable* row, float moveSeconds);
// The flight of a card's bullet between two points: fixed, by speed over the distance, or none.
float BulletFlightSeconds(const EffectDirectionTable& row, engine::Vector3 from, engine::Vector3 to);

}  // namespace CardPlayTimings
