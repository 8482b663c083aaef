#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

// The clickable target marker among a turn object's children; the battle screen's marker derives from it.
// The turn object hides it and binds its click.
class TargetPointBase : public engine::Behaviour {
public:
    std::function<void()> clickTargetPoint;
};
