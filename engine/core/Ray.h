#pragma once

#include "engine/core/Math.h"

namespace engine {

// A half line from an origin along a unit direction.
struct Ray {
    Ray() = default;
    // A zero direction stays zero: such a ray meets nothing.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    static Vector3 Normalized(Vector3 v) {
        const float length = v.Magnitude();
        return length > 0 ? v / length : Vector3::Zero();
    }

    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

}  // namespace engine
