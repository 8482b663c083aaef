#include "battle_view/BattleSideView.h"

#include <string>

#include "battle/BattleBoardLayout.h"
#include "battle/UnitBase.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "tables/TableEnums.h"

namespace {

engine::Vector3 Anchor(InGameVFXTransformPointType local, InGameVFXTransformPointType other,
                       bool bLocalTeam) {
    return BattleBoardLayout::AnchorPosition(static_cast<std::int32_t>(bLocalTeam ? local : other))
        .value_or(engine::Vector3{});
}

}  // namespace

void BattleSideView::Init(bool bLocalTeam, std::int32_t configMaxMana) {
    using namespace BattleViewColors;
    using Point = InGameVFXTransformPointType;
    mLocalTeam = bLocalTeam;
    mMana = std::make_unique<ManaCrystalBar>(configMaxMana, configMaxMana);
    engine::GameObject& root = GetGameObject();
    const engine::Vector3 avatar = Anchor(Point::MY_PLAYER_AREA, Point::OTHER_PLAYER_AREA, bLocalTeam);
    const engine::Color team = bLocalTeam ? kLocalTeam : kOtherTeam;
    // Under the hand, which the player must see whole.
    mGlow = &BoardShapes::AddBox(root, "Glow", avatar, {196, 136}, kPlayable, kUnitOrder);
    mGlow->SetEnabled(false);
    mAvatar = &BoardShapes::AddBox(root, "Avatar", avatar, {180, 120}, team, kUnitOrder + 1);
    mHp = &BoardShapes::AddText(root, "HP", avatar, 48, kText, kUnitOrder + 2);

    const engine::Vector3 mana =
        Anchor(Point::MY_PLAYER_MANA_AREA, Point::OTHER_PLAYER_MANA_AREA, bLocalTeam);
    mManaCount = &BoardShapes::AddText(root, "ManaCount", mana + engine::Vector3{0, 36, 0}, 30, kManaLit,
                                       kHudOrder + 2);
    const float span = static_cast<float>(configMaxMana) * (kCrystalSize + kCrystalGap) - kCrystalGap;
    for (std::int32_t k = 0; k < configMaxMana; ++k) {
        const float x = -span / 2 + kCrystalSize / 2 + static_cast<float>(k) * (kCrystalSize + kCrystalGap);
        mCrystals.push_back(&BoardShapes::AddBox(root, "Crystal" + std::to_string(k),
                                                 mana + engine::Vector3{x, 0, 0},
                                                 {kCrystalSize, kCrystalSize}, kManaSpent, kHudOrder + 1));
    }
    const float side = bLocalTeam ? -1.0f : 1.0f;
    mDeckCount = &BoardShapes::AddText(root, "DeckCount", DeckPosition(bLocalTeam), 30, kText, kHudOrder + 2);
    mHandCount = &BoardShapes::AddText(root, "HandCount", {-820, 370 * side, 0}, 24, kText, kHudOrder + 2);
    RedrawCrystals();
}

engine::Vector3 BattleSideView::DeckPosition(bool bLocalTeam) {
    return {-820, bLocalTeam ? -420.0f : 420.0f, 0};
}

const engine::Transform& BattleSideView::EffectAnchorOf(const UnitBase& unit) {
    const BattleSideView* side = unit.GetComponent<BattleSideView>();
    return side ? side->mAvatar->GetTransform() : unit.GetTransform();
}

engine::GameObject& BattleSideView::DeckAnchor() const {
    return mDeckCount->GetGameObject();
}

void BattleSideView::ShowHp(std::int32_t hitPoints) {
    mHp->SetText(std::to_string(hitPoints));
}

void BattleSideView::ShowMana(std::int32_t mana, bool bMagicEffect) {
    mMana->SetMana(mana, mRoundMaxMana, bMagicEffect);
    RedrawCrystals();
}

void BattleSideView::ShowRoundMaxMana(std::int32_t slots, bool bInitRoundMana) {
    mRoundMaxMana = slots;
    if (!bInitRoundMana) {
        mMana->AddManaSlotAnimation(slots);
    }
    RedrawCrystals();
}

void BattleSideView::SetCostHighlight(bool enabled, std::int32_t cost) {
    mMana->SetEnableManaEffect(enabled, cost);
    RedrawCrystals();
}

void BattleSideView::SetHighlighted(bool highlighted) {
    mGlow->SetEnabled(highlighted);
}

void BattleSideView::ShowDeckCount(std::int32_t count) {
    mDeckCount->SetText("Deck " + std::to_string(count));
}

void BattleSideView::ShowHandCount(std::int32_t count) {
    mHandCount->SetText("Hand " + std::to_string(count));
}

void BattleSideView::RedrawCrystals() {
    using namespace BattleViewColors;
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(mCrystals.size()); ++k) {
        engine::SpriteRenderer& crystal = *mCrystals[static_cast<std::size_t>(k)];
        crystal.SetEnabled(mMana->IsSlot(k) || mMana->IsLit(k));
        crystal.SetColor(mMana->IsCostHighlighted(k) ? kManaCost : mMana->IsLit(k) ? kManaLit : kManaSpent);
    }
    mManaCount->SetText(mMana->CountText());
}
