/*
 * Turns what happens to one player in the rules into changes on screen, by passing each call to
 * the side view, the hand view, the HUD or the effect service. The views are held through
 * references that are tested on every call, so a call after a view has gone does nothing. Playing
 * a card takes the longest path: a destination is chosen for a unit or a used card, PlayCardMove
 * moves the hand card there, and a delayed action shows the landing effect.
 */
#include "battle_view/BattlePlayerView.h"

#include <algorithm>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleTables.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/CardPlayTimings.h"
#include "battle/Player.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/CardPresentation.h"
#include "battle_view/BattleWindows.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/ScreenDamageAnimation.h"
#include "battle_view/UIPlayer.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"
#include "services/VibrationManager.h"
#include "foundation/Text.h"
#include "tables/EffectDirectionTable.h"
#include "tables/GameTableManager.h"
#include "tables/TableEnums.h"

namespace {

std::optional<EffectDirectionTable> DirectionOf(const RuntimeCard& card) {
    const auto row = BattleTables::FindCard(card.cardIndex);
    // Empty both when the card has no row and when its row names no existing direction; callers
    // treat the two alike.
    return row ? GameTableManager::GetNullableData<EffectDirectionTable>(row->effectDirection) : std::nullopt;
}

// Whether a played card moves before it lands: its direction row's move type 0 moves, 1 plays in place. The
// rules time any other type in place too, so the card is drawn so, with a warning.
bool MovesBeforeLanding(const RuntimeCard& card, const std::optional<EffectDirectionTable>& direction) {
    // A card without a direction row moves, so a result of false guarantees that the row exists.
    if (!direction) {
        return true;
    }
    if (direction->cardMoveType != 0 && direction->cardMoveType != 1) {
        engine::Debug::LogWarning("[PlayCard] card " + std::to_string(card.cardIndex) + " has move type " +
                                  std::to_string(direction->cardMoveType) + "; it plays in place");
    }
    return direction->cardMoveType == 0;
}

}  // namespace

BattlePlayerView::BattlePlayerView(Duelframe::Player& player, BattleSideView& side, HandZoneView& hand,
                                   engine::Ref<BattleHud> hud, engine::Ref<BattleScreen> screen)
    : mPlayer(&player), mScreen(std::move(screen)), mSide(&side), mHand(&hand), mHud(std::move(hud)) {}

void BattlePlayerView::SetHighlightingEnabled(bool enabled) {
    if (BattleSideView* side = mSide.Get()) {
        side->SetHighlighted(enabled);
    }
}

void BattlePlayerView::ShowHp(std::int32_t hpWithShield) {
    const Duelframe::Player* player = mPlayer.Get();
    BattleSideView* side = mSide.Get();
    // Both are needed: the side to draw on and the player for the avatar and the maximum.
    if (side && player) {
        // The side's player card is known by the time its hit points are first shown.
        if (player->playerInfo) {
            side->DrawAvatar(player->playerInfo->cardIndex);
        }
        // The maximum comes from HpStat alone and is 0 while that is not set, whereas the value
        // shown already includes the shield.
        side->ShowHp(hpWithShield, player->HpStat ? player->HpStat->maxValue : 0);
    }
}

void BattlePlayerView::ShowShieldPanel(bool shown) {
    if (BattleSideView* side = mSide.Get()) {
        side->ShowShieldPanel(shown);
    }
}

void BattlePlayerView::SetLowHealthIdle(bool enabled) {
    if (BattleSideView* side = mSide.Get()) {
        side->GetAvatar().PlayAnimation(PlayerAniType::Idle_HpBase, enabled);
    }
}

void BattlePlayerView::ShowMana(std::int32_t mana) {
    if (BattleSideView* side = mSide.Get()) {
        side->ShowMana(mana, false);
    }
}

void BattlePlayerView::ShowRoundMaxMana(std::int32_t slots, bool bInitRoundMana) {
    if (BattleSideView* side = mSide.Get()) {
        side->ShowRoundMaxMana(slots, bInitRoundMana);
    }
}

void BattlePlayerView::ShowDeckCount(std::int32_t count) {
    if (BattleSideView* side = mSide.Get()) {
        side->ShowDeckCount(count);
    }
}

void BattlePlayerView::ShowHandCount(std::int32_t count) {
    if (BattleSideView* side = mSide.Get()) {
        side->ShowHandCount(count);
    }
}

void BattlePlayerView::PlayDamageReaction() {
    BattleSideView* side = mSide.Get();
    if (!side) {
        return;
    }
    side->GetAvatar().PlayAnimation(PlayerAniType::PlayerDamage, false);
    const BattleScreen* screen = mScreen.Get();
    // The opposite side is found by negating this side's team, and its avatar plays the attack
    // that answers this side's damage.
    if (BattleSideView* other = screen ? screen->SideView(!side->IsLocalTeam()) : nullptr) {
        other->GetAvatar().PlayAnimation(PlayerAniType::PlayerAttack, false);
    }
    // The full-screen reaction is kept for the local player's own damage; a hit on the opponent
    // moves only the avatars.
    if (side->IsLocalTeam()) {
        ScreenDamageAnimation::ShowScreenDamageAnimation();
    }
}

void BattlePlayerView::Vibrate() {
    if (VibrationManager* vibration = VibrationManager::Instance()) {
        vibration->Vibrate();
    }
}

void BattlePlayerView::AddCardToHand(const RuntimeCardPtr& card, bool /*bAni*/, std::int32_t layoutCount) {
    HandZoneView* hand = mHand.Get();
    // The search keeps one view per card: a card already in the hand is left untouched when it is
    // added again.
    if (hand && card && !hand->Find(*card)) {
        hand->AddCard(card, layoutCount);
    }
}

bool BattlePlayerView::CreateHandCardbyMagic(const RuntimeCardPtr& card, bool bEnable,
                                             std::int32_t layoutCount) {
    HandZoneView* hand = mHand.Get();
    if (!hand || !card) {
        return false;
    }
    // Uses the existing view or creates one, and sets the highlight either way. The result is
    // therefore true for a card that was already in the hand, and false only without a hand or a
    // card.
    HandCardView* view = hand->Find(*card);
    if (!view) {
        view = &hand->AddCard(card, layoutCount);
    }
    view->SetHighlighted(bEnable);
    return true;
}

void BattlePlayerView::RemoveHandCard(const RuntimeCardPtr& card) {
    if (HandZoneView* hand = mHand.Get(); hand && card) {
        hand->RemoveCard(*card);
    }
}

void BattlePlayerView::RearrangeHand(const RuntimeCard* skipCard, std::int32_t layoutCount) {
    if (HandZoneView* hand = mHand.Get()) {
        hand->Rearrange(skipCard, layoutCount);
    }
}

void BattlePlayerView::SetHandCardHighlight(const RuntimeCardPtr& card, bool /*bPlayerActive*/,
                                            bool enabled) {
    HandZoneView* hand = mHand.Get();
    // A card with no view in this hand is ignored, as it may have been played already.
    if (HandCardView* view = hand && card ? hand->Find(*card) : nullptr) {
        view->SetHighlighted(enabled);
    }
}

void BattlePlayerView::PlayMoveHandCardToBoard(const RuntimeCardPtr& card, const BoardSlot& slot,
                                               float seconds) {
    // The layout is built from the configured slot count, since the positions of the unit slots
    // depend on it.
    const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
    PlayCardMove(card, layout.UnitSlotPosition(slot.bIsMyTeam, slot.unitSlot),
                 std::min(seconds, CardPlayTimings::kHandCardToBoardMove));
}

void BattlePlayerView::PlayUseCardAnimation(const RuntimeCardPtr& card, float seconds) {
    const HandZoneView* hand = mHand.Get();
    if (!hand) {
        return;
    }
    // The area is chosen by whose hand this is, so the two players' used cards go to different
    // places.
    const auto area = hand->IsLocalTeam() ? InGameVFXTransformPointType::MY_PLAYER_USECARD_AREA
                                          : InGameVFXTransformPointType::OTHER_PLAYER_USECARD_AREA;
    const auto point = BattleBoardLayout::AnchorPosition(static_cast<std::int32_t>(area));
    // Without a known anchor for the area the card goes to the hand's own anchor, so there is
    // always a destination.
    PlayCardMove(card, point.value_or(hand->AnchorPosition()),
                 std::min(seconds, CardPlayTimings::kUseCardMove));
}

void BattlePlayerView::PlayCardMove(const RuntimeCardPtr& card, engine::Vector3 destination,
                                    float moveSeconds) {
    HandZoneView* hand = mHand.Get();
    // Without a view there is nothing to move, and the landing effect is left out too, even if the
    // direction names one.
    HandCardView* view = hand && card ? hand->Find(*card) : nullptr;
    if (!view) {
        return;
    }
    const auto direction = DirectionOf(*card);
    // 0 stands for no landing effect and is also used when the card has no direction row.
    const std::int32_t landing = direction ? direction->s0 : 0;
    EffectManager* effects = EffectManager::Instance();
    // An in-place card shows its effect at once, where its view stands, and the destination goes
    // unused.
    if (!MovesBeforeLanding(*card, direction)) {
        if (effects) {
            effects->ShowEffect(landing, view->GetTransform().GetPosition(), nullptr);
        }
        return;
    }
    view->MoveTo({destination, 0}, moveSeconds);
    // Only an index above 0 schedules an effect, with the same time as the move, so that it
    // appears as the card arrives.
    if (effects && landing > 0) {
        // Copies the index and destination and keeps neither this object nor the card's view, as
        // both may be gone when the delay ends. The service is looked up again for the same
        // reason.
        effects->DelayAction(moveSeconds, [landing, destination] {
            if (EffectManager* shown = EffectManager::Instance()) {
                shown->ShowEffect(landing, destination, nullptr);
            }
        });
    }
}

void BattlePlayerView::PlayCardPresentation(const RuntimeCardPtr& card, const EffectDirectionTable& direction,
                                            const std::vector<UnitBase*>& targets, float secondsUntilHit) {
    const HandZoneView* hand = mHand.Get();
    // With no hand view the presentation is played as the local player's. The object is a
    // temporary and ends with this statement.
    CardPresentation(card, direction, targets, !hand || hand->IsLocalTeam()).Play(secondsUntilHit);
}

void BattlePlayerView::StartTurnCountdown(std::int32_t seconds) {
    if (BattleHud* hud = mHud.Get()) {
        hud->StartTurnCountdown(seconds);
    }
}

void BattlePlayerView::StopTurnCountdown() {
    if (BattleHud* hud = mHud.Get()) {
        hud->StopTurnCountdown();
    }
}

void BattlePlayerView::ShowStageToast(std::int32_t textId, std::int32_t value, float startDelay,
                                      float duration) {
    if (const BattleSideView* side = mSide.Get()) {
        // The value is filled into the text before the toast opens, and the side decides for which
        // player it is shown. Without a side view there is no toast.
        BattleWindows::OpenStageToast(GameCore::Utils::Text::Format(GameTableManager::GetText(textId), value),
                                      side->IsLocalTeam(), startDelay, duration);
    }
}
