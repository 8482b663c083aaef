#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle_view/ManaCrystalBar.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}
class WorldText;

// One side's avatar and counters on the board: the avatar at the side's player area with its hit points and
// turn glow, the mana crystals with their count at the mana area, and the deck and hand counts.
class BattleSideView : public engine::Behaviour {
public:
    static constexpr float kCrystalSize = 28;
    static constexpr float kCrystalGap = 6;

    // Where the side's deck is shown.
    static engine::Vector3 DeckPosition(bool bLocalTeam);

    void Init(bool bLocalTeam, std::int32_t configMaxMana);
    bool IsLocalTeam() const { return mLocalTeam; }

    void ShowHp(std::int32_t hitPoints);
    void ShowMana(std::int32_t mana, bool bMagicEffect);
    void ShowRoundMaxMana(std::int32_t slots, bool bInitRoundMana);
    void SetCostHighlight(bool enabled, std::int32_t cost);
    void SetHighlighted(bool highlighted);
    void ShowDeckCount(std::int32_t count);
    void ShowHandCount(std::int32_t count);

    const ManaCrystalBar& GetManaBar() const { return *mMana; }
    std::int32_t GetRoundMaxMana() const { return mRoundMaxMana; }

private:
    void RedrawCrystals();

    bool mLocalTeam = true;
    std::unique_ptr<ManaCrystalBar> mMana;
    std::int32_t mRoundMaxMana = 0;
    std::vector<engine::SpriteRenderer*> mCrystals;
    engine::SpriteRenderer* mGlow = nullptr;
    WorldText* mHp = nullptr;
    WorldText* mManaCount = nullptr;
    WorldText* mDeckCount = nullptr;
    WorldText* mHandCount = nullptr;
};
