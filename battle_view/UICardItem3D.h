#pragma once

#include <memory>
#include <optional>

#include "battle/StatManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/CardData.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine
class UICardImage;
class UICardItem_RenderTexture;
class WorldText;
struct CardWappingTable;

// The full card of the screens outside battle and of the battle tooltips, drawn for an owned card record:
// name, cost, stars, grade background and frame, the art cut by its mask, and for a unit the owned card's
// ATK and HP. Each draw takes a new stencil number and replaces background, frame and art. A card with a
// render-texture rig among its children is drawn through it: its own mask and art then use the number 0,
// which the rig's offscreen pass (a stencil buffer of its own) lets through everywhere.
class UICardItem3D : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "VK_Prefabs/Card/VKCard_3D";
    static constexpr const char* kRenderTextureTemplate = "VK_Prefabs/Card/VKCard_3D_RenderTexture";

    engine::Ref<WorldText> manaCostText;
    engine::Ref<WorldText> cardNameText;
    engine::Ref<WorldText> cardDescText;
    engine::Ref<WorldText> atkText;
    engine::Ref<WorldText> hpText;
    engine::Ref<engine::SpriteRenderer> starBG;
    engine::Ref<engine::SpriteRenderer> starIcon;
    engine::Ref<engine::GameObject> unitStatPanel;
    engine::Ref<engine::GameObject> commonPanel;
    std::shared_ptr<engine::Material> CardMaskMaterial;
    engine::Ref<engine::MeshRenderer> CardMaskMeshRenderer;
    engine::Ref<engine::GameObject> contentsPanel;
    engine::Ref<engine::GameObject> bgPanel;
    engine::Ref<engine::GameObject> renderTextureRootPanel;
    // Take the stencil number from the battle tooltips' range.
    bool mInGameCardInfoReferenceID = false;
    // The info button takes clicks (its look stays either way) and opens the card's information.
    bool bIsClickInfo = false;
    engine::Ref<engine::ui::Button> InfoBtn;

    // None hides the view and drops its art.
    void Init(const std::optional<CardData>& card);
    void SetCostText(std::int32_t nMana);
    // Cost, ATK and HP (with a side's shield) of a live card.
    void SetStatText(const StatManager& statManager);
    void DisableUnitStatPanel();
    // The card information popup for this card, opened modally; nothing without a card.
    void OnClickCardInfo();

    const std::optional<CardData>& cardData() const { return mCardData; }
    UICardImage* uiCardImageData() const { return mImage.Get(); }
    bool bUseRenderTexture() const { return mRenderTexture.Get() != nullptr; }
    UICardItem_RenderTexture* renderTexture() const { return mRenderTexture.Get(); }
    std::int32_t manaCost() const { return mManaCost; }

private:
    void DrawUI();
    // False when the background template is missing: the whole draw stops.
    bool DrawStatUI(const CardWappingTable& row);

    std::optional<CardData> mCardData;
    engine::Ref<UICardImage> mImage;
    engine::Ref<UICardItem_RenderTexture> mRenderTexture;
    std::int32_t mManaCost = 0;
};
