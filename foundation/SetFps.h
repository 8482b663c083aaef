#pragma once

#include "engine/core/Behaviour.h"

// Sets the engine's target frame rate when it starts.
class SetFps : public engine::Behaviour {
public:
    static constexpr int kDefaultFps = 60;

    void Start() override;

    int fps = kDefaultFps;
};
