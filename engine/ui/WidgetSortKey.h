#pragma once

#include "engine/core/DrawList.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Where a touchable object stands in the draw order: the key its widget was last drawn with, so a hit test
// and the picture agree exactly (refresh with UIDrawSource::UpdateDrawOrder first). The hit test takes the
// greatest.
class WidgetSortKey {
public:
    static DrawSortKey Of(const GameObject& object);
};

}  // namespace engine::ui
