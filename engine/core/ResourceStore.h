/*
 * Declares the store that maps resource paths to file text and to object builders.
 */
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"

namespace engine {

class SceneRegistry;

// The resources folder and the registered templates behind Resources and Instantiate.
class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root) : mRoot(std::move(root)) {}

    const std::filesystem::path& GetRoot() const { return mRoot; }
    std::optional<std::string> LoadText(std::string_view pathWithoutExtension) const;
    void RegisterTemplate(std::string path, Resources::TemplateBuilder builder);
    bool HasTemplate(std::string_view path) const;
    // Returns null when the path has no template or its builder throws; the store itself is not
    // changed.
    GameObject* Instantiate(SceneRegistry& registry, std::string_view path, GameObject* parent) const;

private:
    std::filesystem::path mRoot;
    // The transparent comparison lets a string_view be looked up without making a string first.
    std::map<std::string, Resources::TemplateBuilder, std::less<>> mTemplates;
};

}  // namespace engine
