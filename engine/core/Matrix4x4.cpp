/*
 * Fills row-major matrices for moving, turning and scaling, and chains them by multiplication.
 * Points are column vectors, so factors apply from right to left.
 */
#include "engine/core/Matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    // The offset lands in m[3], m[7] and m[11], the entries MultiplyPoint adds unscaled.
    return {{1, 0, 0, offset.x, 0, 1, 0, offset.y, 0, 0, 1, offset.z, 0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    // The columns are the turned axes.
    const Vector3 x = rotation * Vector3{1, 0, 0};
    const Vector3 y = rotation * Vector3{0, 1, 0};
    const Vector3 z = rotation * Vector3{0, 0, 1};
    return {{x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, 0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return {{scale.x, 0, 0, 0, 0, scale.y, 0, 0, 0, 0, scale.z, 0, 0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::TRS(Vector3 offset, Quaternion rotation, Vector3 scale) {
    // With scale 2 and offset 5, a point at 1 goes to 1 * 2 + 5 = 7; the reverse order would give
    // 12.
    return Translate(offset) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    // Starts as the identity, but all sixteen entries are overwritten below.
    Matrix4x4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += At(row, k) * other.At(k, column);
            }
            product.m[static_cast<std::size_t>(row * 4 + column)] = sum;
        }
    }
    return product;
}

}  // namespace engine
