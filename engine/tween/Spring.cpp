/*
 * Moves values towards a goal, or lets a momentum die away, by a fixed loss per millisecond. Both
 * LerpFactor and Dampen turn the frame time into whole milliseconds and raise the share kept per
 * millisecond to that power, so no loop is needed.
 */
#include "engine/tween/Spring.h"

#include <cmath>

namespace engine {
namespace {

int Milliseconds(float deltaSeconds) {
    return Mathf::RoundToInt(Mathf::Clamp(deltaSeconds, 0.0f, 1.0f) * 1000.0f);
}

// A strength of 0 or less keeps everything, 1000 or more keeps nothing.
double RetainedPerMillisecond(float strength) {
    return 1.0 - Mathf::Clamp01(0.001f * strength);
}

}  // namespace

float Spring::LerpFactor(float strength, float deltaSeconds) {
    const int milliseconds = Milliseconds(deltaSeconds);
    if (milliseconds == 0) {
        return 0;
    }
    // Strength 10 over 0.1 s gives 1 - 0.99^100, about 0.63 of the way.
    return static_cast<float>(1.0 - std::pow(RetainedPerMillisecond(strength), milliseconds));
}

Vector3 Spring::Lerp(Vector3 from, Vector3 to, float strength, float deltaSeconds) {
    return from + (to - from) * LerpFactor(strength, deltaSeconds);
}

Vector2 Spring::Lerp(Vector2 from, Vector2 to, float strength, float deltaSeconds) {
    return from + (to - from) * LerpFactor(strength, deltaSeconds);
}

Vector3 Spring::Dampen(Vector3& momentum, float strength, float deltaSeconds) {
    const int milliseconds = Milliseconds(deltaSeconds);
    const double retained = RetainedPerMillisecond(strength);
    // A frame that rounds to 0 ms leaves the momentum as it is.
    if (milliseconds == 0) {
        return Vector3::Zero();
    }
    const double remaining = std::pow(retained, milliseconds);
    // Sum over the milliseconds of the momentum left in each: a geometric series.
    const double carriedMilliseconds =
        retained >= 1.0 ? milliseconds
                        : (retained <= 0.0 ? 0.0 : retained * (1.0 - remaining) / (1.0 - retained));
    const Vector3 distance = momentum * static_cast<float>(carriedMilliseconds * 0.001);
    momentum = momentum * static_cast<float>(remaining);
    return distance;
}

}  // namespace engine
