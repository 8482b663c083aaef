#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

// An affine placement as a 4 x 4 matrix, rows first, the last row 0 0 0 1. Skinning needs it where a
// position, rotation and scale cannot say it: a bone's inverse composed with a scaled parent.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vector3 offset);
    // The rotation of a unit quaternion.
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Scales, then rotates, then moves: what a transform does to a point of its own space.
    static Matrix4x4 TRS(Vector3 offset, Quaternion rotation, Vector3 scale);

    float At(int row, int column) const { return m[static_cast<std::size_t>(row * 4 + column)]; }
    Matrix4x4 operator*(const Matrix4x4& other) const;
    Vector3 MultiplyPoint(Vector3 point) const {
        return {m[0] * point.x + m[1] * point.y + m[2] * point.z + m[3],
                m[4] * point.x + m[5] * point.y + m[6] * point.z + m[7],
                m[8] * point.x + m[9] * point.y + m[10] * point.z + m[11]};
    }
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine
