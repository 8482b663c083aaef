#pragma once

#include "engine/ui/Anchor.h"

// An anchor that keeps its object in place at every update, not only once after start.
class UICustomAnchor : public engine::ui::Anchor {
public:
    void Awake() override { SetRunOnlyOnce(false); }
};
