#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Lays its children out in rows of so many columns, each column as wide as its widest child and each row as
// high as its highest, by the children's widget bounds, with padding around every child.
class Table : public Behaviour {
public:
    enum class Direction { Down, Up };

    // Children per row; 0 puts every child on one row.
    int GetColumns() const { return mColumns; }
    void SetColumns(int columns) { mColumns = columns; }
    Direction GetDirection() const { return mDirection; }
    void SetDirection(Direction direction) { mDirection = direction; }
    Vector2 GetPadding() const { return mPadding; }
    void SetPadding(Vector2 padding) { mPadding = padding; }
    bool GetHideInactive() const { return mHideInactive; }
    void SetHideInactive(bool hide) { mHideInactive = hide; }

    // Moves the children to their places now.
    void Reposition();

    void Start() override { Reposition(); }

private:
    int mColumns = 0;
    Direction mDirection = Direction::Down;
    Vector2 mPadding{};
    bool mHideInactive = true;
};

}  // namespace engine::ui
