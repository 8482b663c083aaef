#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(Vector3 degrees) {
    constexpr float kHalfRadians = 3.14159265358979f / 360.0f;
    const float cx = std::cos(degrees.x * kHalfRadians), sx = std::sin(degrees.x * kHalfRadians);
    const float cy = std::cos(degrees.y * kHalfRadians), sy = std::sin(degrees.y * kHalfRadians);
    const float cz = std::cos(degrees.z * kHalfRadians), sz = std::sin(degrees.z * kHalfRadians);
    const Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    return qy * qx * qz;
}

Quaternion Quaternion::Inverse() const {
    const float norm = x * x + y * y + z * z + w * w;
    if (norm == 0) {
        return Identity();
    }
    return {-x / norm, -y / norm, -z / norm, w / norm};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v), q the vector part
    const Vector3 q{x, y, z};
    auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const Vector3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

}  // namespace engine
