#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Table.h"

// Shrinks a block of content uniformly until it fits inside a target frame, never enlarging it, then moves
// it inside the frame.
class UIAdjustSize : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mObjTargetSize;
    // Laid out again first, when set.
    engine::Ref<engine::ui::Table> mTable;

    void Refresh();
};
