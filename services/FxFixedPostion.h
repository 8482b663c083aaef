#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Marks an effect that always stands at one height: wherever it is placed by position, its height is this
// marker's.
class FxFixedPostion : public engine::Behaviour {
public:
    engine::Vector3 fiexdPostion{};
};
