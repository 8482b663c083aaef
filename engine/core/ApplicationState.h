#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/SystemLanguage.h"

namespace engine {

// The settings and state behind Application, owned by the Engine.
struct ApplicationState {
    std::filesystem::path persistentDataPath;
    std::string version;
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::unique_ptr<Clock> clock;
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool neverSleep = false;
    bool quitRequested = false;
    bool paused = false;
};

}  // namespace engine
