#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A widget's rectangle in its own local space, placed by its pivot.
struct WidgetRect {
    Vector2 min;
    Vector2 size;

    static WidgetRect Of(const Widget& widget) {
        const Vector2 size = widget.GetSize();
        const Vector2 pivot = PivotFraction(widget.GetPivot());
        return {{-size.x * pivot.x, -size.y * pivot.y}, size};
    }
    // The point's place across the rectangle, 0 at the left (bottom) edge, 1 at the right (top) edge.
    Vector2 Fraction(Vector2 localPoint) const {
        return {size.x != 0 ? (localPoint.x - min.x) / size.x : 0,
                size.y != 0 ? (localPoint.y - min.y) / size.y : 0};
    }
    Vector2 PointAt(Vector2 fraction) const {
        return {min.x + size.x * fraction.x, min.y + size.y * fraction.y};
    }

    // Where the pivot sits across the rectangle, from its bottom-left corner.
    static Vector2 PivotFraction(Pivot pivot) {
        switch (pivot) {
            case Pivot::TopLeft:
                return {0, 1};
            case Pivot::Top:
                return {0.5f, 1};
            case Pivot::TopRight:
                return {1, 1};
            case Pivot::Left:
                return {0, 0.5f};
            case Pivot::Center:
                return {0.5f, 0.5f};
            case Pivot::Right:
                return {1, 0.5f};
            case Pivot::BottomLeft:
                return {0, 0};
            case Pivot::Bottom:
                return {0.5f, 0};
            case Pivot::BottomRight:
                return {1, 0};
        }
        return {0.5f, 0.5f};
    }
};

}  // namespace engine::ui
