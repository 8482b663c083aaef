#pragma once

#include <optional>
#include <string>

#include "foundation/MonoSingleton.h"

// The effect service. It lives for the whole run, so real-time delayed calls run their routines on it.
class EffectManager : public GameCore::Pattern::MonoSingleton<EffectManager> {
public:
    void Initialize();

    // The template path of an effect id's object: none for id 0, for an id without an effect row, or when
    // the row names no registered template.
    std::optional<std::string> GetResource(int effectIndex);
};
