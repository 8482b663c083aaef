#pragma once

#include "engine/core/Math.h"

namespace engine {

// Values between a and b at an eased factor. The factor is not clamped: back and elastic eases overshoot.
float Interpolate(float a, float b, float t);
Vector2 Interpolate(Vector2 a, Vector2 b, float t);
Vector3 Interpolate(Vector3 a, Vector3 b, float t);
Color Interpolate(Color a, Color b, float t);
// Along the shorter arc, at constant angular speed.
Quaternion Interpolate(Quaternion a, Quaternion b, float t);

}  // namespace engine
