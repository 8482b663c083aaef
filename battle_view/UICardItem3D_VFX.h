#pragma once

#include <memory>

#include "battle/RuntimeCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine
class UICardImage;

// The card shown inside a card effect in battle: background, frame and art of a runtime card.
class UICardItem3D_VFX : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "VK_Prefabs/Card/VKCard_3D_VFX";

    std::shared_ptr<engine::Material> CardMaskMaterial;
    engine::Ref<engine::MeshRenderer> CardMaskMeshRenderer;
    engine::Ref<engine::GameObject> contentsPanel;
    engine::Ref<engine::GameObject> bgPanel;
    engine::Ref<engine::GameObject> renderTextureRootPanel;

    // None hides the view and drops its art.
    void Init(const RuntimeCardPtr& card);

    const RuntimeCardPtr& runtimeCard() const { return mRuntimeCard; }
    UICardImage* uiCardImageData() const { return mImage.Get(); }

private:
    RuntimeCardPtr mRuntimeCard;
    engine::Ref<UICardImage> mImage;
};
