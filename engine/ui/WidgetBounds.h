#pragma once

#include "engine/ui/Bounds.h"

namespace engine {
class Transform;
}

namespace engine::ui {

// The box around the rectangles of the active widgets on and below a transform.
class WidgetBounds {
public:
    // In the content's own space.
    static Bounds Calculate(const Transform& content);
    // In the space of relativeTo.
    static Bounds CalculateRelative(const Transform& relativeTo, const Transform& content);
};

}  // namespace engine::ui
