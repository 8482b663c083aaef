/*
 * Builds a quaternion from Euler angles and inverts one, using the inline product in the header.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Pi over 360 halves the angle while converting it, because a quaternion holds half-angle
    // sines and cosines.
    constexpr float kHalfRadians = 3.14159265358979f / 360.0f;
    const float cx = std::cos(degrees.x * kHalfRadians), sx = std::sin(degrees.x * kHalfRadians);
    const float cy = std::cos(degrees.y * kHalfRadians), sy = std::sin(degrees.y * kHalfRadians);
    const float cz = std::cos(degrees.z * kHalfRadians), sz = std::sin(degrees.z * kHalfRadians);
    const Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    return qy * qx * qz;
}

Quaternion Quaternion::Inverse() const {
    const float norm = x * x + y * y + z * z + w * w;
    // Dividing by a zero norm would give NaN.
    if (norm == 0) {
        return Identity();
    }
    return {-x / norm, -y / norm, -z / norm, w / norm};
}

}  // namespace engine
