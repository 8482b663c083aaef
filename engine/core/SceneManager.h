#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

// Engine scenes are builders registered by name; a single-mode load destroys every object not marked
// don't-destroy-on-load and runs the builder on the next frame.
class SceneManager {
public:
    static void RegisterScene(std::string name, std::function<void()> builder);
    static bool HasScene(std::string_view name);
    static AsyncOperation LoadSceneAsync(std::string_view name);
    static const std::string& GetActiveSceneName();
};

}  // namespace engine
