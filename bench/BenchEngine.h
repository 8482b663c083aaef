#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

// The headless engine a benchmark runs on: no console echo, a fixed random seed, the sample data, and a data
// folder of its own under the temporary folder.
inline std::unique_ptr<engine::Engine> MakeBenchEngine(std::string_view dataFolder) {
    engine::Debug::SetConsoleEcho(false);
    engine::EngineOptions options;
    options.resourcesDir = CLIENT_DATA_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / dataFolder;
    options.randomSeed = 1;
    return std::make_unique<engine::Engine>(std::move(options));
}
