/*
 * Serves two kinds of resource by path: text files below the root, and templates held in memory as
 * builder functions. LoadText checks the path before it touches the disk, then tries the known
 * extensions in turn. Instantiate looks up a builder, creates an object named after the path's
 * last part, and runs the builder on it under a guard. Both report failure through an empty result
 * rather than an exception of the builder or a missing file.
 */
#include "engine/core/ResourceStore.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/SceneRegistry.h"

namespace engine {
namespace {

// A resource path names a file below the root: no absolute path, no "..", no empty part.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the second round starts
    // at 2, the size, finds an empty part and refuses the path.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// "ui/Panel" gives "Panel"; a path without a slash is used whole.
std::string TemplateName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::optional<std::string> ResourceStore::LoadText(std::string_view pathWithoutExtension) const {
    if (!IsSafeRelativePath(pathWithoutExtension)) {
        Debug::LogError("Resources: refused the path " + std::string(pathWithoutExtension));
        return std::nullopt;
    }
    // The order decides which file wins when several share a name: "items.csv" hides "items.json".
    static constexpr std::array<std::string_view, 4> kExtensions{".csv", ".txt", ".json", ".bytes"};
    for (std::string_view extension : kExtensions) {
        const std::filesystem::path file =
            mRoot / (std::string(pathWithoutExtension) + std::string(extension));
        // With an error code the check reports a failure as false instead of throwing, and the
        // next extension is tried.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        // Binary mode keeps line endings and raw bytes as they are in the file.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Debug::LogError("Resources: cannot read " + file.string());
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

void ResourceStore::RegisterTemplate(std::string path, Resources::TemplateBuilder builder) {
    // Registering a path again replaces its earlier builder.
    mTemplates[std::move(path)] = std::move(builder);
}

bool ResourceStore::HasTemplate(std::string_view path) const {
    return mTemplates.find(path) != mTemplates.end();
}

GameObject* ResourceStore::Instantiate(SceneRegistry& registry, std::string_view path,
                                       GameObject* parent) const {
    const auto found = mTemplates.find(path);
    if (found == mTemplates.end()) {
        Debug::LogError("Instantiate: no template at " + std::string(path));
        return nullptr;
    }
    SceneRegistry::BuildScope build(registry);
    GameObject& object = registry.CreateObject(TemplateName(path), parent);
    bool built = false;
    RunGuarded(&object, [&] {
        found->second(object);
        // Reached only when the builder returns normally, so an exception leaves built false.
        built = true;
    });
    if (!built) {
        // A half-built object would be mistaken for a working one.
        registry.RequestDestroy(object, 0);
        return nullptr;
    }
    return &object;
}

}  // namespace engine
