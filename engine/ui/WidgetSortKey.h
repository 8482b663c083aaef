#pragma once

#include "engine/core/DrawList.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Where a touchable object stands in the draw order: its nearest panel's sorting layer, sorting order (when
// the panel uses it) and depth, then its widget's depth and creation order. The hit test takes the greatest.
class WidgetSortKey {
public:
    static DrawSortKey Of(const GameObject& object);
};

}  // namespace engine::ui
