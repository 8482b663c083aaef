#include "battle_view/BattlePlayerView.h"

#include "battle/BattleBoardLayout.h"
#include "battle/BattleTables.h"
#include "battle/BoardSlotRegistry.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/BattleWindows.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/ScreenDamageAnimation.h"
#include "engine/core/Debug.h"
#include "foundation/Text.h"
#include "tables/EffectDirectionTable.h"
#include "tables/GameTableManager.h"
#include "tables/TableEnums.h"

namespace {

// Whether a played card moves before it lands: its direction row's move type 0 moves, 1 plays in place. The
// rules time any other type in place too, so the card is drawn so, with a warning.
bool MovesBeforeLanding(const RuntimeCard& card) {
    const auto row = BattleTables::FindCard(card.cardIndex);
    const auto direction =
        row ? GameTableManager::GetNullableData<EffectDirectionTable>(row->effectDirection) : std::nullopt;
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

void BattlePlayerView::SetHighlightingEnabled(bool enabled) {
    if (BattleSideView* side = mSide.Get()) {
        side->SetHighlighted(enabled);
    }
}

void BattlePlayerView::ShowHp(std::int32_t hpWithShield) {
    if (BattleSideView* side = mSide.Get()) {
        side->ShowHp(hpWithShield);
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
    if (const HandZoneView* hand = mHand.Get(); hand && hand->IsLocalTeam()) {
        ScreenDamageAnimation::ShowScreenDamageAnimation();
    }
}

void BattlePlayerView::AddCardToHand(const RuntimeCardPtr& card, bool /*bAni*/, std::int32_t layoutCount) {
    HandZoneView* hand = mHand.Get();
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
    if (HandCardView* view = hand && card ? hand->Find(*card) : nullptr) {
        view->SetHighlighted(enabled);
    }
}

void BattlePlayerView::PlayMoveHandCardToBoard(const RuntimeCardPtr& card, const BoardSlot& slot,
                                               float seconds) {
    HandZoneView* hand = mHand.Get();
    HandCardView* view = hand && card ? hand->Find(*card) : nullptr;
    if (!view || !MovesBeforeLanding(*card)) {
        return;
    }
    const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
    view->MoveTo({layout.UnitSlotPosition(slot.bIsMyTeam, slot.unitSlot), 0}, seconds);
}

void BattlePlayerView::PlayUseCardAnimation(const RuntimeCardPtr& card, float seconds) {
    HandZoneView* hand = mHand.Get();
    HandCardView* view = hand && card ? hand->Find(*card) : nullptr;
    if (!view || !MovesBeforeLanding(*card)) {
        return;
    }
    const auto area = hand->IsLocalTeam() ? InGameVFXTransformPointType::MY_PLAYER_USECARD_AREA
                                          : InGameVFXTransformPointType::OTHER_PLAYER_USECARD_AREA;
    const auto point = BattleBoardLayout::AnchorPosition(static_cast<std::int32_t>(area));
    view->MoveTo({point.value_or(hand->AnchorPosition()), 0}, seconds);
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
        BattleWindows::OpenStageToast(GameCore::Utils::Text::Format(GameTableManager::GetText(textId), value),
                                      side->IsLocalTeam(), startDelay, duration);
    }
}
