#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "net/CardData.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine
class UICardImage;
class WorldText;

// A small card: the art alone cut by its mask, or the empty panel when there is nothing to draw.
class UICardItem3D_Icon : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "VK_Prefabs/Card/VKCard_3D_Icon";

    std::shared_ptr<engine::Material> CardMaskMaterial;
    engine::Ref<engine::MeshRenderer> CardMaskMeshRenderer;
    engine::Ref<engine::GameObject> contentsPanel;
    engine::Ref<engine::GameObject> emptyPanel;

    void Init(const std::optional<CardData>& card);
    UICardImage* uiCardImageData() const { return mImage.Get(); }

private:
    // False when no art was drawn.
    bool DrawArt(const CardData& card);

    std::optional<CardData> mCardData;
    engine::Ref<UICardImage> mImage;
};

// A flat thumbnail: thumbnail and background sprites, the grade's frame colour and its grade label.
class UICardItem2D_Icon : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "VK_Prefabs/Card/VKCard_2D_Icon";

    engine::Ref<engine::SpriteRenderer> frameImage;
    engine::Ref<engine::SpriteRenderer> cardImage;
    engine::Ref<engine::SpriteRenderer> cardBG;
    engine::Ref<engine::SpriteRenderer> gradeImage;
    engine::Ref<WorldText> gradeLabel;

    void Init(const CardData& sCardData);
    void SetGradeColor(engine::Color sColor);
    // None gives back the material the template drew the thumbnail with.
    void SetMaterial(std::shared_ptr<engine::Material> sMaterial);

    const std::optional<CardData>& mCardData() const { return mCard; }

private:
    std::optional<CardData> mCard;
    std::shared_ptr<engine::Material> mDefaultMaterial;
    bool mDefaultKept = false;
};
