#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// Scrolls a renderer's main texture at a steady rate (offset units a second), on the renderer's own copy of
// its material. Shown again, the texture starts from its first offset while the clock goes on.
class MaterialMoveUV : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    engine::Ref<engine::Renderer> mRenderer;
    float mUVx = 0;
    float mUVy = 0;
    std::shared_ptr<engine::Material> mMaterial;
    engine::Vector2 mBaseOffset{};
    engine::Vector2 mUpdateOffset{};
    float mCurrentTime = 0;

private:
    static constexpr const char* kMainTexture = "_MainTex";

    void FindMaterial();
};
