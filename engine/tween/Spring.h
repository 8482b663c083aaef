#pragma once

#include "engine/core/Math.h"

namespace engine {

// The spring movement of the widget toolkit (panels springing to a position, scroll momentum dying away),
// stepped per whole millisecond so that the result of a frame depends only on its length.
class Spring {
public:
    // The fraction of the remaining way a spring of the given strength covers in deltaSeconds: 1 - (1 - k)^n
    // with k = 0.001 x strength (kept within 0..1) and n the milliseconds, at most one second, rounded half
    // to even.
    static float LerpFactor(float strength, float deltaSeconds);
    static Vector3 Lerp(Vector3 from, Vector3 to, float strength, float deltaSeconds);
    static Vector2 Lerp(Vector2 from, Vector2 to, float strength, float deltaSeconds);

    // The distance a momentum (units per second) carries while it decays at the given strength over
    // deltaSeconds (at most one second); the momentum is left decayed.
    static Vector3 Dampen(Vector3& momentum, float strength, float deltaSeconds);
};

}  // namespace engine
