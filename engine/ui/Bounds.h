/*
 * Grows an axis-aligned box around points or other boxes.
 */
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

// An axis-aligned box given by its corners; empty until the first point is added.
struct Bounds {
    Vector3 min{};
    Vector3 max{};
    bool empty = true;

    // The first point replaces the zero corners; otherwise the box would also cover the origin.
    void Encapsulate(Vector3 point) {
        if (empty) {
            min = max = point;
            empty = false;
            return;
        }
        min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
    }
    // An empty box is skipped because its corners are no real points. For a filled one, two
    // opposite corners are enough.
    void Encapsulate(const Bounds& other) {
        if (!other.empty) {
            Encapsulate(other.min);
            Encapsulate(other.max);
        }
    }
    Vector3 GetCenter() const { return (min + max) * 0.5f; }
    void Translate(Vector3 offset) {
        min += offset;
        max += offset;
    }
};

}  // namespace engine::ui
