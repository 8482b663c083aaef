#pragma once

#include "engine/core/Behaviour.h"

// Gives its object back to its pool (or destroys it) once it has been shown for `time` seconds of scaled
// game time; the count restarts each time the object is shown again.
class AutoKillPooled : public engine::Behaviour {
public:
    static constexpr float kDefaultLifeTime = 2.0f;

    void OnEnable() override;
    void Update() override;

    bool onUpdate = true;  // the lifetime runs only while set
    float time = kDefaultLifeTime;
    float elapsedTime = 0;
};
