#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Lays its children out in cells of a fixed size, left to right and top to bottom (or top to bottom, then
// left to right), so many to a line; the pivot says which point of the whole block sits at the grid's
// position.
class Grid : public Behaviour {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement GetArrangement() const { return mArrangement; }
    void SetArrangement(Arrangement arrangement) { mArrangement = arrangement; }
    float GetCellWidth() const { return mCellWidth; }
    float GetCellHeight() const { return mCellHeight; }
    void SetCellSize(float width, float height) {
        mCellWidth = width;
        mCellHeight = height;
    }
    // Cells per line; 0 puts every cell on one line.
    int GetMaxPerLine() const { return mMaxPerLine; }
    void SetMaxPerLine(int count) { mMaxPerLine = count; }
    Pivot GetPivot() const { return mPivot; }
    void SetPivot(Pivot pivot) { mPivot = pivot; }
    // Inactive children take no cell.
    bool GetHideInactive() const { return mHideInactive; }
    void SetHideInactive(bool hide) { mHideInactive = hide; }

    // Moves the children to their cells now.
    void Reposition();

    void Start() override { Reposition(); }

private:
    Arrangement mArrangement = Arrangement::Horizontal;
    float mCellWidth = 200;
    float mCellHeight = 200;
    int mMaxPerLine = 0;
    Pivot mPivot = Pivot::TopLeft;
    bool mHideInactive = true;
};

}  // namespace engine::ui
