/*
 * Places the children in two passes: the first measures them and finds the widest cell of each
 * column and the highest of each row, the second walks the cells in child order and sets their
 * positions. Skipped inactive children take no cell and stay where they are.
 */
#include "engine/ui/Table.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/WidgetBounds.h"

namespace engine::ui {

void Table::Reposition() {
    Transform& self = GetTransform();
    struct Cell {
        Transform* transform;
        Bounds bounds;
    };
    std::vector<Cell> cells;
    for (int i = 0; i < self.GetChildCount(); ++i) {
        Transform* child = self.GetChild(i);
        if (!mHideInactive || child->GetGameObject().IsActiveSelf()) {
            cells.push_back({child, WidgetBounds::CalculateRelative(*child, *child)});
        }
    }
    // At least 1, since the column count divides below even when there are no cells.
    const std::size_t columns =
        mColumns > 0 ? static_cast<std::size_t>(mColumns) : std::max<std::size_t>(cells.size(), 1);
    std::vector<float> widths(columns, 0);
    // Rows round up: 5 cells in 2 columns give (5 + 1) / 2 = 3.
    std::vector<float> heights((cells.size() + columns - 1) / columns, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Bounds& bounds = cells[i].bounds;
        widths[i % columns] = std::max(widths[i % columns], bounds.max.x - bounds.min.x);
        heights[i / columns] = std::max(heights[i / columns], bounds.max.y - bounds.min.y);
    }
    float x = 0;
    float y = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Bounds& bounds = cells[i].bounds;
        Transform& transform = *cells[i].transform;
        // Subtracting the minimum puts the left edge, not the origin, at the padding: bounds from
        // -25 to 25 with padding 2 give 27 in the first column.
        const float left = x + mPadding.x - bounds.min.x;
        const float vertical =
            mDirection == Direction::Down ? -(y + mPadding.y) - bounds.max.y : y + mPadding.y - bounds.min.y;
        transform.SetLocalPosition({left, vertical, transform.GetLocalPosition().z});
        x += widths[i % columns] + mPadding.x * 2;
        if ((i + 1) % columns == 0) {
            x = 0;
            y += heights[i / columns] + mPadding.y * 2;
        }
    }
}

}  // namespace engine::ui
