#pragma once

#include <functional>

namespace engine {

// How the window covers the display, in the usual engine numbering.
enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3
};

// Requests for the window's resolution and mode. The window host installs the handler that carries them
// out; headless, a request only resizes the screen the game renders to.
class ScreenMode {
public:
    using Handler = std::function<void(int width, int height, FullScreenMode mode)>;

    static void SetResolution(int width, int height, FullScreenMode mode);
    static FullScreenMode GetMode();
    // Null goes back to resizing the screen only.
    static void SetHandler(Handler handler);
};

}  // namespace engine
