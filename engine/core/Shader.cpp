/*
 * Keeps a process-wide table of shaders by name, filled with the built-in ones when first used.
 * Lookups hand out shared ownership of immutable shaders.
 */
#include "engine/core/Shader.h"

#include <map>

#include "engine/core/WarnOnce.h"

namespace engine {
namespace {

struct ShaderRegistry {
    ShaderRegistry() {
        // The shaders the built-in materials and the game's sprites name.
        for (const char* name :
             {"Sprites/Default", "Unlit/Transparent Colored", "Unlit/Transparent Colored Burn"}) {
            shaders.emplace(name, std::make_shared<const Shader>(name, Shader::kTransparentQueue));
        }
    }

    // The transparent comparator lets Find search by string_view without building a string.
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
};

ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    return registry;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    ShaderRegistry& registry = Registry();
    if (const auto found = registry.shaders.find(name); found != registry.shaders.end()) {
        return found->second;
    }
    WarnOnce::Warn("shader", name);
    return nullptr;
}

// Replacing swaps only the table entry: whoever already holds the old shader keeps it until
// calling Find again.
void Shader::Register(std::string name, int renderQueue) {
    // The name is copied here because the next line still moves it into the key.
    auto shader = std::make_shared<const Shader>(name, renderQueue);
    Registry().shaders.insert_or_assign(std::move(name), std::move(shader));
}

}  // namespace engine
