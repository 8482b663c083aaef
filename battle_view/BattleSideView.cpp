#include "battle_view/BattleSideView.h"

#include <string>

#include <algorithm>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleTables.h"
#include "battle/UnitBase.h"
#include "battle_view/BattleHudTexts.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardShapes.h"
#include "battle_view/UICardDeckZone.h"
#include "battle_view/UIPlayer.h"
#include "battle_view/WorldText.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "tables/TableEnums.h"

namespace {

constexpr engine::Vector2 kAvatarSize{180, 120};
constexpr float kHpBarHeight = 14;
constexpr engine::Vector2 kDeckCardSize{90, 126};
constexpr float kPileStep = 3;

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
    mGlow = &BoardShapes::AddBox(root, "Glow", avatar, {kAvatarSize.x + 16, kAvatarSize.y + 16}, kPlayable,
                                 kUnitOrder);
    mGlow->SetEnabled(false);
    // The plate in the team's colour stays when a side has no avatar.
    mAvatar = &BoardShapes::AddBox(root, "Avatar", avatar, kAvatarSize, team, kUnitOrder);
    engine::GameObject& contents = BoardShapes::AddObject("contentsPanel", &root);
    contents.GetTransform().SetLocalPosition(avatar);
    mPlayer = &root.AddComponent<UIPlayer>();
    mPlayer->contentsPanel = engine::Ref<engine::GameObject>(&contents);
    mShield = &BoardShapes::AddObject("ShieldPanel", &root);
    CardShapes::AddBorder(*mShield, "Ring", avatar, {kAvatarSize.x + 28, kAvatarSize.y + 28}, 8, kManaCost,
                          kUnitOrder + 3);
    mShield->SetActive(false);

    // Beside the avatar, clear of the hand below it and of the board above it.
    const engine::Vector3 hp = avatar + engine::Vector3{kAvatarSize.x / 2 + 16 + kHpBarWidth / 2, 14, 0};
    const engine::Vector3 bar = hp + engine::Vector3{0, -36, 0};
    BoardShapes::AddBox(root, "HPBarBack", bar, {kHpBarWidth, kHpBarHeight}, kBadge, kUnitOrder + 2);
    mHpBar = &BoardShapes::AddBox(root, "HPProgressBar", bar, {kHpBarWidth, kHpBarHeight}, kHitPoints,
                                  kUnitOrder + 3);
    mHp = &BoardShapes::AddText(root, "HPText", hp, 36, kText, kUnitOrder + 3);
    mHpBarLeft = hp.x - kHpBarWidth / 2;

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
    BuildDeckZone(root);
    const float side = bLocalTeam ? -1.0f : 1.0f;
    mHandCount =
        &BoardShapes::AddText(root, "HandCardCountText", {-700, 420 * side, 0}, 28, kText, kHudOrder + 2);
    RedrawCrystals();
}

void BattleSideView::BuildDeckZone(engine::GameObject& root) {
    using namespace BattleViewColors;
    engine::GameObject& deck = BoardShapes::AddObject("CardDeckPanel", &root);
    deck.GetTransform().SetLocalPosition(DeckPosition(mLocalTeam));
    mDeckZone = &deck.AddComponent<UICardDeckZone>();
    mDeckZone->mDeckAction = engine::Ref<engine::Animator>(&deck.AddComponent<engine::Animator>());
    for (std::int32_t k = 0; k < kDeckPileCards; ++k) {
        // Each card of the pile a little higher than the one under it.
        const float lift = static_cast<float>(k) * kPileStep;
        engine::GameObject& card = BoardShapes::AddObject("DeckCard" + std::to_string(k), &deck);
        // Under each back lies a dark edge a little wider: the pile reads as cards with one box each.
        BoardShapes::AddBox(card, "Back", {lift, lift, 0}, kDeckCardSize, k % 2 ? kCardBack : kBadge,
                            kHudOrder + k);
        mDeckZone->mDeckCardList.emplace_back(&card);
    }
    mDeckCount = &BoardShapes::AddText(deck, "CardDeckCountText", {0, 0, 0}, 34, kText,
                                       kHudOrder + kDeckPileCards + 1);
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

void BattleSideView::ShowHp(std::int32_t hitPoints, std::int32_t maxHitPoints) {
    mHp->SetText(hitPoints > maxHitPoints
                     ? BattleHudTexts::Format(BattleHudTexts::kShieldHp, hitPoints, maxHitPoints)
                     : GameCore::Utils::Text::Format("{0}/{1}", hitPoints, maxHitPoints));
    mHpFill = maxHitPoints > 0
                  ? std::clamp(static_cast<float>(hitPoints) / static_cast<float>(maxHitPoints), 0.0f, 1.0f)
                  : 1.0f;
    // The bar empties toward its left end.
    const engine::Vector3 full = mHpBar->GetTransform().GetLocalPosition();
    mHpBar->SetSize({kHpBarWidth * mHpFill, kHpBarHeight});
    mHpBar->GetTransform().SetLocalPosition({mHpBarLeft + kHpBarWidth * mHpFill / 2, full.y, full.z});
}

void BattleSideView::DrawAvatar(std::int64_t playerCardIndex) {
    if (mAvatarCard == playerCardIndex) {
        return;
    }
    mAvatarCard = playerCardIndex;
    mPlayer->Init(playerCardIndex);
    mPlayer->SetEnableChacter(true);
}

void BattleSideView::ShowShieldPanel(bool shown) {
    mShield->SetActive(shown);
}

const std::string& BattleSideView::GetHpText() const {
    return mHp->GetText();
}

bool BattleSideView::IsShieldShown() const {
    return mShield->IsActiveSelf();
}

const std::string& BattleSideView::GetDeckCountText() const {
    return mDeckCount->GetText();
}

const std::string& BattleSideView::GetHandCountText() const {
    return mHandCount->GetText();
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
    mPlayer->SetHighlightingEnabled(highlighted);
    // The avatar grows idle while its side holds the turn and does nothing.
    mPlayer->SetPlayReserveBoringAnimation(highlighted);
}

void BattleSideView::ShowDeckCount(std::int32_t count) {
    mDeckCount->SetText(std::to_string(count));
    mDeckZone->SetCardDeckCount(count);
}

void BattleSideView::ShowHandCount(std::int32_t count) {
    mHandCount->SetText(BattleHudTexts::Format(BattleHudTexts::kHandCount, count,
                                               BattleTables::GetSystemConf().maxCardOnHand));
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
