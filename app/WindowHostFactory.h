#pragma once

#include <memory>

#include "engine/core/PlatformHost.h"

namespace client {

// Whether the environment names a display (X11 or Wayland) a window could open on.
bool IsDisplayAvailable();
// The window of a run without --headless, with the installed fonts as the font backend. Throws
// std::runtime_error with the reason when none can open.
std::unique_ptr<engine::PlatformHost> CreateWindowHost();

}  // namespace client
