#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

// A widget's quads in its local units (x right, y up), four corners each in the order bottom-left, top-left,
// top-right, bottom-right, with texture coordinates (0..1, v down) and tints multiplied into the widget's
// colour.
struct WidgetGeometry {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;

    void Clear() {
        positions.clear();
        uvs.clear();
        colors.clear();
    }
    bool Empty() const { return positions.empty(); }
    std::size_t VertexCount() const { return positions.size(); }

    // One quad from its local corners (left, bottom, right, top) and uv corners (uvMin top-left, uvMax
    // bottom-right).
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color) {
        positions.insert(positions.end(), {Vector3{min.x, min.y, 0}, Vector3{min.x, max.y, 0},
                                           Vector3{max.x, max.y, 0}, Vector3{max.x, min.y, 0}});
        uvs.insert(uvs.end(), {Vector2{uvMin.x, uvMax.y}, uvMin, Vector2{uvMax.x, uvMin.y}, uvMax});
        colors.insert(colors.end(), {color, color, color, color});
    }
};

}  // namespace engine::ui
