#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

class GameObject;

// Built-in resources: text assets under the resources folder and templates registered as builders.
class Resources {
public:
    using TemplateBuilder = std::function<void(GameObject&)>;

    // "tables/sound" reads tables/sound.csv, .txt, .json or .bytes (first found). Null when missing or
    // when the path leaves the resources folder.
    static std::optional<std::string> LoadText(std::string_view pathWithoutExtension);
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    static const std::filesystem::path& GetRoot();
    // Completes on the next frame; there is nothing cached to drop in this engine.
    static AsyncOperation UnloadUnusedAssets();
};

}  // namespace engine
