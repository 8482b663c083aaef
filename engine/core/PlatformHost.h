#pragma once

#include <string>

namespace engine {

// The seam between the frame loop and a platform: a window backend pumps its events (injecting input)
// before each frame and presents after it. Headless runs have none.
class PlatformHost {
public:
    virtual ~PlatformHost() = default;
    // False when the platform asks the application to close.
    virtual bool BeginFrame() = 0;
    virtual void EndFrame() = 0;
    // The renderer the platform draws with, as its backend names it.
    virtual std::string GetGraphicsDeviceName() const { return {}; }
};

}  // namespace engine
