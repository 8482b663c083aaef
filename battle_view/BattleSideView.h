#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/ManaCrystalBar.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
class UnitBase;
class UICardDeckZone;
class UIPlayer;
class WorldText;

// One side's avatar and counters on the board: the avatar at the side's player area with its turn glow,
// shield ring, hit points and their bar, the mana crystals with their count at the mana area, the deck box
// with its pile and count, and the hand count against the hand's maximum.
class BattleSideView : public engine::Behaviour {
public:
    static constexpr float kCrystalSize = 28;
    static constexpr float kCrystalGap = 6;

    // Where the side's deck is shown.
    static engine::Vector3 DeckPosition(bool bLocalTeam);

    static constexpr std::int32_t kDeckPileCards = 8;
    static constexpr float kHpBarWidth = 140;

    void Init(bool bLocalTeam, std::int32_t configMaxMana);
    // The avatar of the side's player card; drawn again only for another card.
    void DrawAvatar(std::int64_t playerCardIndex);

    // Hit points with the shield against the side's maximum: above it the shield is up.
    void ShowHp(std::int32_t hitPoints, std::int32_t maxHitPoints);
    void ShowShieldPanel(bool shown);
    void ShowMana(std::int32_t mana, bool bMagicEffect);
    void ShowRoundMaxMana(std::int32_t slots, bool bInitRoundMana);
    void SetCostHighlight(bool enabled, std::int32_t cost);
    void SetHighlighted(bool highlighted);
    void ShowDeckCount(std::int32_t count);
    void ShowHandCount(std::int32_t count);

    // The object at the side's deck, where deck effects play.
    engine::GameObject& DeckAnchor() const;
    // Where effects at a unit play: a side's avatar, or the board unit itself.
    static const engine::Transform& EffectAnchorOf(const UnitBase& unit);

    bool IsLocalTeam() const { return mLocalTeam; }
    const ManaCrystalBar& GetManaBar() const { return *mMana; }
    UIPlayer& GetAvatar() const { return *mPlayer; }
    UICardDeckZone& GetDeckZone() const { return *mDeckZone; }
    const std::string& GetHpText() const;
    // The bar's fill, 0 to 1.
    float GetHpFill() const { return mHpFill; }
    bool IsShieldShown() const;
    const std::string& GetDeckCountText() const;
    const std::string& GetHandCountText() const;
    std::int32_t GetRoundMaxMana() const { return mRoundMaxMana; }

private:
    void BuildDeckZone(engine::GameObject& root);
    void RedrawCrystals();

    bool mLocalTeam = true;
    std::unique_ptr<ManaCrystalBar> mMana;
    std::int32_t mRoundMaxMana = 0;
    std::vector<engine::SpriteRenderer*> mCrystals;
    engine::SpriteRenderer* mGlow = nullptr;
    engine::SpriteRenderer* mAvatar = nullptr;
    UIPlayer* mPlayer = nullptr;
    UICardDeckZone* mDeckZone = nullptr;
    engine::GameObject* mShield = nullptr;
    WorldText* mHp = nullptr;
    engine::SpriteRenderer* mHpBar = nullptr;
    float mHpFill = 1;
    float mHpBarLeft = 0;
    std::int64_t mAvatarCard = -1;
    WorldText* mManaCount = nullptr;
    WorldText* mDeckCount = nullptr;
    WorldText* mHandCount = nullptr;
};
