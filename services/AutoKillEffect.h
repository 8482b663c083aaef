#pragma once

#include "engine/core/Behaviour.h"

// On effect templates: the effect goes back to its pool, or is destroyed when it has none, once it has been
// shown for its lifetime in game seconds. Each showing starts the count again.
class AutoKillEffect : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    float mLifeTime = 2;
    float mTime = 0;
};

// The same on skill objects' templates.
class AutoKillSkillObject : public AutoKillEffect {};
