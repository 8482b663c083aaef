#pragma once

#include <memory>
#include <string_view>

#include "battle/RuntimeCard.h"
#include "battle/Stat.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tables/TableEnums.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine
namespace Duelframe {
class Player;
}
class UICardImage;
class WorldText;

// A stat handler kept with the stat it listens to, removed when the view goes.
class StatSubscription {
public:
    StatSubscription() = default;
    StatSubscription(Duelframe::StatPtr stat, Duelframe::Stat::ValueChangedEvent::Handler handler);
    ~StatSubscription();
    StatSubscription(StatSubscription&& other) noexcept;
    StatSubscription& operator=(StatSubscription&& other) noexcept;
    StatSubscription(const StatSubscription&) = delete;
    StatSubscription& operator=(const StatSubscription&) = delete;

    const Duelframe::StatPtr& GetStat() const { return mStat; }

private:
    void Release();

    Duelframe::StatPtr mStat;
    Duelframe::Stat::ValueChangedEvent::Token mToken = 0;
};

// A card in a battle hand drawn from its row: background, frame and art templates under its panels, the art
// cut to the card by its stencil mask, the live mana cost (and, for a unit, ATK and HP) with a short punch
// whenever a value changes, and the playable highlight. The battle side makes it from the hand-card template
// of the card's type.
class UICardItem : public engine::Behaviour {
public:
    static constexpr const char* kUnitTemplate = "VK_Prefabs/Card/VKCard_Unit";
    static constexpr const char* kMagicTemplate = "VK_Prefabs/Card/VKCard_Magic";
    // None for a card type without a hand card.
    static const char* TemplateFor(CardType type);

    // Parts set by the template.
    engine::Ref<WorldText> manaCostText;
    engine::Ref<WorldText> priorityText;
    std::shared_ptr<engine::Material> CardMaskMaterial;
    engine::Ref<engine::MeshRenderer> CardMaskMeshRenderer;
    engine::Ref<engine::GameObject> contentsPanel;
    engine::Ref<engine::GameObject> bgPanel;
    engine::Ref<engine::GameObject> RotateOffsetPanel;
    engine::Ref<engine::GameObject> FlipPanel;
    engine::Ref<engine::GameObject> previewCard;
    engine::Ref<engine::GameObject> glowPanel;
    engine::Ref<engine::GameObject> disibleglowPanel;
    engine::Ref<engine::Animator> cardAnimator;
    engine::Ref<engine::SpriteRenderer> starBG;
    engine::Ref<engine::SpriteRenderer> starIcon;
    bool isPreview = false;

    virtual void Init(const RuntimeCardPtr& card);
    // The owner is the active side and its mana covers this card's effective cost.
    virtual bool CanBePlayed(const Duelframe::Player& owner) const;

    void SetHighlightingEnabled(bool bPlayerActive, bool enabled);
    bool IsHighlighted() const;
    void UseCard();
    void SetPlayAnimation(std::string_view animationName);
    void SetPlayAnimation(std::string_view animationName, bool bCheckOther);
    void ReDrawCostUI();
    // One decimal: the computer player shows its move priorities so.
    void SetPriorityText(float nPoint);

    const RuntimeCardPtr& runtimeCard() const { return mRuntimeCard; }
    UICardImage* uiCardImageData() const;
    bool mUseCard() const { return mUsed; }

protected:
    // The label shows the stat's effective value with a punch: 2.4 times in 0.4 s, back in 0.2 s.
    static void UpdateStatText(WorldText* text, const Duelframe::Stat& stat);

private:
    void DrawUI();

    RuntimeCardPtr mRuntimeCard;
    engine::Ref<UICardImage> mImage;
    StatSubscription onCostStatChangedDelegate;
    bool mUsed = false;
};

// A unit's hand card: the base card with its live ATK and HP.
class UIUnitCardItem : public UICardItem {
public:
    engine::Ref<WorldText> attackText;
    engine::Ref<WorldText> lifeText;

    void Init(const RuntimeCardPtr& card) override;

private:
    StatSubscription onAttackStatChangedDelegate;
    StatSubscription onHPStatChangedDelegate;
};

// A magic card's hand card: the base card and nothing more.
class UIMagicCardItem : public UICardItem {};
