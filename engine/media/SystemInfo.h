#pragma once

#include <string>

namespace engine {

// What the engine can tell of the device for support requests.
class SystemInfo {
public:
    static constexpr const char* kNullGraphicsDevice = "null";

    // MB of memory the system has.
    static int GetSystemMemorySize();
    // MB of graphics memory; SDL's renderers do not say, so 0.
    static int GetGraphicsMemorySize() { return 0; }
    // The window's renderer ("opengl", "software", ...); kNullGraphicsDevice for a headless engine.
    static std::string GetGraphicsDeviceName();
};

}  // namespace engine
