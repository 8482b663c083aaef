#include "app/WindowHostFactory.h"

#include <cstdlib>

namespace client {

bool IsDisplayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<engine::PlatformHost> CreateWindowHost() {
    // The render backend provides the window; until it is built in there is none.
    return nullptr;
}

}  // namespace client
