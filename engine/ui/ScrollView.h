#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Bounds.h"

namespace engine::ui {

class Panel;

// Scrolls the content below its object by moving the object while its panel's clip offset moves the other
// way, so the visible region stays where it is on screen.
class ScrollView : public Behaviour {
public:
    // The panel on the same object; null when it has none.
    Panel* GetPanel() const;
    // The box around the active widgets below this object, in this object's local space.
    Bounds CalculateBounds() const;
    void MoveRelative(Vector3 relative);
};

}  // namespace engine::ui
