#pragma once

#include "foundation/MonoSingleton.h"

// The effect service. It lives for the whole run, so real-time delayed calls run their routines on it.
class EffectManager : public GameCore::Pattern::MonoSingleton<EffectManager> {
public:
    void Initialize();
};
