#pragma once

#include <cstdint>
#include <string>

// What a scene is entered with; the scenes read only the engine scene name.
struct StageData {
    int16_t index = 0;
    std::string sceneBgm;
    std::string sceneName;
};
