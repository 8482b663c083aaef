#pragma once

#include "engine/core/ScreenMode.h"
#include "foundation/MonoSingleton.h"

// The stored screen mode and resolution that the settings window shows and sets.
class GameScreenOptionManager : public GameCore::Pattern::MonoSingleton<GameScreenOptionManager> {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 0;
    };

    engine::FullScreenMode GetGameScreenMode() const;
    // The stored resolution; none chosen yet: the screen's current one, which is then applied and stored.
    Resolution GetGameResolution();
    // Asks the window for that size in the stored mode, and stores it.
    void SetScreenSize(int width, int height);

private:
    Resolution GameResolution;
};
