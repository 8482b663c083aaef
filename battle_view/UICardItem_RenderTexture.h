#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class MeshRenderer;
class RenderTexture;
class SpriteRenderer;
}  // namespace engine

// The offscreen rig of a full card drawn through a texture: its own camera looks at the card's contents moved
// far off the board, renders them into a texture made for this card, and a picture on the card shows that
// texture. Each draw takes one of the 100 far-off places in turn.
class UICardItem_RenderTexture : public engine::Behaviour {
public:
    static constexpr float kSlotSpacing = 2000;
    static constexpr float kSlotHeight = 4000;
    static constexpr const char* kTextureName = "newTexutre";

    std::shared_ptr<engine::RenderTexture> mContentsTexture;  // the template's: only its description is used
    std::shared_ptr<engine::Material> mContentsMaterial;
    std::shared_ptr<engine::RenderTexture> mNewContentsTexture;
    std::shared_ptr<engine::Material> mNewContentsMaterial;
    engine::Ref<engine::Camera> sRenderCamera;
    engine::Ref<engine::SpriteRenderer> mTexture;
    std::shared_ptr<engine::Material> CardMaskMaterial;
    engine::Ref<engine::MeshRenderer> CardMaskMeshRenderer;
    engine::Ref<engine::GameObject> contentsPanel;

    void DrawUI();
};
