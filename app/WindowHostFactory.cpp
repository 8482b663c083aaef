#include "app/WindowHostFactory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/FontBackend.h"
#include "engine/render/SdlWindowHost.h"
#include "engine/render/TtfFontBackend.h"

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
    engine::WindowOptions options;
    options.title = "CardClient";
    // The game is laid out for a portrait phone frame.
    options.width = 1080;
    options.height = 1920;
    options.fitToDisplay = true;
    std::string error;
    std::unique_ptr<engine::SdlWindowHost> host = engine::SdlWindowHost::Open(options, error);
    if (!host) {
        throw std::runtime_error(error + "; run with --headless");
    }
    // A window shows text in installed fonts; headless runs keep the fixed metrics.
    engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
    return host;
}

}  // namespace client
