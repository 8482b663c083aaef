#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Hides its object a fixed time of scaled game time after each time it is shown.
class AutoObjectDeActive : public engine::Behaviour {
public:
    static constexpr float kDefaultDeActiveTime = 1.5f;

    void OnEnable() override;
    void Start() override;

    float _deActiveTime = kDefaultDeActiveTime;
    bool _active = false;  // a hide timer runs

private:
    engine::Routine HideAfterDelay();
};
