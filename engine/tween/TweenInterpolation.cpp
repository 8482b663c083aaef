/*
 * Blends two values by a factor, component by component for numbers, vectors and colours, and
 * along the arc between them for rotations.
 */
#include "engine/tween/TweenInterpolation.h"

#include <cmath>

namespace engine {

float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}

Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

Color Interpolate(Color a, Color b, float t) {
    return a + (b - a) * t;
}

Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so a negative dot product flips b to
    // take the shorter arc: -0.5 becomes 0.5, and the angle used is 60 degrees instead of 120.
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float weightA = 1 - t;
    float weightB = t;
    // Nearly equal rotations: the arc is a line, and the sine below would divide by almost zero.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        weightA = std::sin((1 - t) * angle) / sine;
        weightB = std::sin(t * angle) / sine;
    }
    Quaternion result{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                      a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB};
    const float length =
        std::sqrt(result.x * result.x + result.y * result.y + result.z * result.z + result.w * result.w);
    // The linear weights shorten the result, hence the scaling back to unit length; an all-zero
    // result is returned as it is.
    if (length > 0) {
        result = {result.x / length, result.y / length, result.z / length, result.w / length};
    }
    return result;
}

}  // namespace engine
