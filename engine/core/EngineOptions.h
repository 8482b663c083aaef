#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/PlatformHost.h"

namespace engine {

struct EngineOptions {
    bool headless = true;
    std::filesystem::path resourcesDir = "data";
    // Empty: $XDG_DATA_HOME/card-client, else ~/.local/share/card-client.
    std::filesystem::path dataDir;
    // Presents frames and delivers input in a windowed run; null for headless runs.
    std::unique_ptr<PlatformHost> host;
    // Unset: seeded from the device.
    std::optional<std::uint64_t> randomSeed;
};

}  // namespace engine
