#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A shader known by name. The backends draw every shader plainly (textured, tinted, alpha blended); the name
// and the queue are what materials and draw commands carry.
class Shader {
public:
    static constexpr int kTransparentQueue = 3000;

    Shader(std::string name, int renderQueue) : mName(std::move(name)), mRenderQueue(renderQueue) {}

    const std::string& GetName() const { return mName; }
    int GetRenderQueue() const { return mRenderQueue; }

    // The registered shader of that name; an unknown name gives none and is warned about once.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Registers (or replaces) a shader; the built-in ones are registered from the start.
    static void Register(std::string name, int renderQueue = kTransparentQueue);

private:
    std::string mName;
    int mRenderQueue;
};

}  // namespace engine
