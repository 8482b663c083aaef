/*
 * Small value types for points, rotations and colours, with scalar helpers beside them. Nearly
 * everything is inline, and most of it constexpr; the trigonometry of Euler and the inverse are
 * defined out of line. Operators return new values, and the compound forms are built on the plain
 * ones, so the two cannot disagree. Comparison with == is exact; Approximately is the tolerant
 * test for floats.
 */
#pragma once

#include <cmath>
#include <limits>

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    float Magnitude() const { return std::sqrt(x * x + y * y); }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;
};

// Four numbers that travel together, such as a shader's vector property.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vector4&) const = default;
};

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    // The conjugate over the squared length, so it also undoes a quaternion that is not of unit
    // length under the product; a zero quaternion gives the identity.
    Quaternion Inverse() const;

    // In the header: transforms compose these for every drawn point.
    constexpr Quaternion operator*(Quaternion o) const {
        // The order matters: for unit quaternions (a * b) * v equals a * (b * v), so the right
        // factor turns the vector first.
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates v: v' = v + 2w(q x v) + 2 q x (q x v), q the vector part.
    constexpr Vector3 operator*(Vector3 v) const {
        // Holds for unit quaternions only. A quarter turn about z has q = (0, 0, 0.707) and w =
        // 0.707; for v = (1, 0, 0), t is (0, 1.414, 0), t * w adds (0, 1, 0) and Cross(q, t) adds
        // (-1, 0, 0), which leaves (0, 1, 0).
        const Vector3 q{x, y, z};
        const Vector3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }
    // Compares components, not rotations: q and -q turn a vector alike but are unequal here.
    constexpr bool operator==(const Quaternion&) const = default;

private:
    // Swapping the arguments flips the sign; x cross y gives +z.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

// Opaque black by default. The operators work on alpha as on the other channels and clamp nothing,
// so sums and differences can leave the range 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Fades as well as darkens: White() * 0.5f has alpha 0.5.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Mathf {
    // The smallest positive float, a denormal: the tolerance floor of Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude: near 1000 it is about 0.001, so 1000 and
        // 1000.0005 match, while 0 and 1e-7 do not. The floor lets 0 match 0, since the comparison
        // is strict.
        const float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8);
    }
    static constexpr float Clamp(float value, float min, float max) {
        // A NaN fails both comparisons and comes back unchanged.
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // Clamping t rules out extrapolation: Lerp(10, 20, 1.5) gives 20.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float Abs(float value) { return value < 0 ? -value : value; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    // Halves round to the even neighbour, as the usual engine rule does.
    static int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
    // With a NaN on either side the comparison is false and b is returned, so the argument order
    // matters then; Max behaves the same way.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
};

inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace engine
