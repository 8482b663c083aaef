#pragma once

#include "foundation/MonoSingleton.h"

// Haptics; the desktop client has none, so starting it does nothing.
class VibrationManager : public GameCore::Pattern::MonoSingleton<VibrationManager> {
public:
    void Initialize();
};
