/*
 * Places the cells in two passes: the first counts columns and rows out from the origin and notes
 * the furthest of each, the second shifts the whole block by its pivot. The setters move nothing,
 * so call Reposition after changing a setting or the children.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void Grid::Reposition() {
    Transform& self = GetTransform();
    std::vector<Transform*> cells;
    for (int i = 0; i < self.GetChildCount(); ++i) {
        Transform* child = self.GetChild(i);
        if (!mHideInactive || child->GetGameObject().IsActiveSelf()) {
            cells.push_back(child);
        }
    }
    int along = 0;
    int across = 0;
    int maxAlong = 0;
    int maxAcross = 0;
    const bool horizontal = mArrangement == Arrangement::Horizontal;
    for (Transform* cell : cells) {
        const float column = static_cast<float>(horizontal ? along : across);
        const float row = static_cast<float>(horizontal ? across : along);
        cell->SetLocalPosition({mCellWidth * column, -mCellHeight * row, cell->GetLocalPosition().z});
        maxAlong = std::max(maxAlong, along);
        maxAcross = std::max(maxAcross, across);
        if (++along >= mMaxPerLine && mMaxPerLine > 0) {
            along = 0;
            ++across;
        }
    }
    // Shift the block so that its pivot point sits at the grid's position (cell centres span the block).
    const Vector2 pivot = PivotOffset(mPivot);
    const float lastColumn = static_cast<float>(horizontal ? maxAlong : maxAcross);
    const float lastRow = static_cast<float>(horizontal ? maxAcross : maxAlong);
    // Three columns 200 wide span 400 between centres; a pivot.x of 0.5 shifts by 200, giving
    // -200, 0 and 200. Rows run downwards, so a pivot.y of 1 shifts nothing.
    const float shiftX = Lerp(0, lastColumn * mCellWidth, pivot.x);
    const float shiftY = Lerp(-lastRow * mCellHeight, 0, pivot.y);
    for (Transform* cell : cells) {
        cell->SetLocalPosition(cell->GetLocalPosition() - Vector3{shiftX, shiftY, 0});
    }
}

}  // namespace engine::ui
