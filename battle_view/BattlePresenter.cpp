/*
 * Turns the effect handlers' calls into drawing on the battle's views. A call first looks up its
 * target: a chip on the unit itself, or a side's hand or deck view through the screen. It then
 * starts an effect, a move or a toast there, and does nothing when the view it needs is gone. The
 * toast's fallback line and the hand card's move to the deck wait as coroutines on the screen; the
 * chips and the effect manager are given their delay instead.
 */
#include "battle_view/BattlePresenter.h"

#include <utility>

#include "battle/BoardUnitBase.h"
#include "battle/CardPlayTimings.h"
#include "battle/Player.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/BattleWindows.h"
#include "battle_view/BoardUnitChip.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"

namespace {

// Both parameters are taken by value, so the coroutine's frame owns the action through the wait. A
// delay of zero or less skips the wait, and the action runs in the first step.
engine::Routine RunAfter(float delay, std::function<void()> action) {
    if (delay > 0) {
        co_await engine::WaitForSeconds{delay};
    }
    action();
}

}  // namespace

void BattlePresenter::ShowEffect(InGameCommonVFXType type, const UnitBase& target) {
    ShowOnUnit(target, [type](EffectManager& effects, const engine::Transform& anchor) {
        effects.ShowEffect(static_cast<int>(type), anchor, nullptr, true);
    });
}

void BattlePresenter::ShowBuffIconEffect(SystemEffectType type, const UnitBase& target) {
    ShowOnUnit(target, [type](EffectManager& effects, const engine::Transform& anchor) {
        effects.ShowBuffIconEffect(static_cast<int>(type), anchor, nullptr);
    });
}

// The chip is put on its slot before the anchor is read, so the effect starts where the unit is
// drawn. The chip is placed even when there is no effect manager to show anything.
void BattlePresenter::ShowOnUnit(const UnitBase& target, const EffectAtAnchor& show) {
    // A unit placed in this frame (and buffed as it comes) takes its slot only at the frame's end; until
    // then it stands at the board's centre.
    if (BoardUnitChip* chip = target.GetComponent<BoardUnitChip>()) {
        chip->PlaceOnSlot();
    }
    if (EffectManager* effects = EffectManager::Instance()) {
        show(*effects, BattleSideView::EffectAnchorOf(target));
    }
}

void BattlePresenter::ShakePosition(const UnitBase& target) {
    if (BoardUnitChip* chip = target.GetComponent<BoardUnitChip>()) {
        chip->FlashDamage();
    }
}

void BattlePresenter::ShowHandCardEffect(InGameCommonVFXType type, const Duelframe::Player& side,
                                         const RuntimeCard& card) {
    EffectManager* effects = EffectManager::Instance();
    if (const HandCardView* view = FindHandCard(side, card); view && effects) {
        effects->ShowEffect(static_cast<int>(type), view->GetTransform(), nullptr, true);
    }
}

void BattlePresenter::ShowHandCardBuffIconEffect(SystemEffectType type, const Duelframe::Player& side,
                                                 const RuntimeCard& card) {
    EffectManager* effects = EffectManager::Instance();
    if (const HandCardView* view = FindHandCard(side, card); view && effects) {
        effects->ShowBuffIconEffect(static_cast<int>(type), view->GetTransform(), nullptr);
    }
}

void BattlePresenter::DestroyHandCardView(const Duelframe::Player& side, const RuntimeCard& card) {
    BattleScreen* screen = mScreen.Get();
    // The screen and its hand view are each checked, as either may already be gone while the rules
    // still run.
    if (HandZoneView* hand = screen ? screen->HandView(side.isMyteam) : nullptr) {
        hand->RemoveCard(card);
    }
}

void BattlePresenter::SetHandCardVisible(const Duelframe::Player& side, const RuntimeCard& card) {
    if (HandCardView* view = FindHandCard(side, card)) {
        // Only turns the card's object on; a card with no view in the hand is left alone.
        view->GetGameObject().SetActive(true);
    }
}

float BattlePresenter::GetHandCardWorldX(const Duelframe::Player& side, const RuntimeCard& card) const {
    if (const HandCardView* view = FindHandCard(side, card)) {
        return view->GetTransform().GetPosition().x;
    }
    // Without a view there is no position to read, so the base class's answer is used.
    return ISystemEffectPresenter::GetHandCardWorldX(side, card);
}

void BattlePresenter::DelayShowDeckEffect(InGameCommonVFXType type, const Duelframe::Player& side,
                                          float delay) {
    BattleScreen* screen = mScreen.Get();
    const BattleSideView* view = screen ? screen->SideView(side.isMyteam) : nullptr;
    EffectManager* effects = EffectManager::Instance();
    if (view && effects) {
        // The anchor goes in as a Ref and not as a plain reference, because the effect starts only
        // after the delay, when the deck's object may be gone.
        effects->DelayShowEffect(delay, static_cast<int>(type),
                                 engine::Ref<engine::GameObject>(&view->DeckAnchor()), {}, true);
    }
}

void BattlePresenter::SetPlayerMana(bool bMyteam, std::int32_t mana, bool bMagicEffect) {
    BattleScreen* screen = mScreen.Get();
    if (BattleSideView* side = screen ? screen->SideView(bMyteam) : nullptr) {
        side->ShowMana(mana, bMagicEffect);
    }
}

void BattlePresenter::OpenStageToast(const std::string& text, bool isMyteam, float startDelay,
                                     float duration) {
    // The battle's toast window where the screens built it; the HUD's own line otherwise.
    if (BattleWindows::OpenStageToast(text, isMyteam, startDelay, duration)) {
        return;
    }
    BattleScreen* screen = mScreen.Get();
    if (!screen) {
        return;
    }
    // The HUD is held by Ref and the text by copy, since this call returns before the delay is
    // over and the caller's string may not last that long.
    After(startDelay, [hud = engine::Ref<BattleHud>(&screen->GetHud()), text, duration] {
        if (BattleHud* shown = hud.Get()) {
            shown->ShowToast(text, duration);
        }
    });
}

// Moves the owner's card view to the receiver's deck, which can be the other side's. The deck
// position is worked out now, while the view is looked up again through its Ref after the delay,
// so a card removed meanwhile is not moved.
void BattlePresenter::PlayMoveHandCardToDeck(const Duelframe::Player& owner, const RuntimeCard& card,
                                             const Duelframe::Player& receiver, float delay) {
    HandCardView* view = FindHandCard(owner, card);
    if (!view) {
        return;
    }
    const engine::Vector3 deck = BattleSideView::DeckPosition(receiver.isMyteam);
    After(delay, [held = engine::Ref<HandCardView>(view), deck] {
        if (HandCardView* moving = held.Get()) {
            moving->MoveTo({deck, 0}, CardPlayTimings::kHandCardToDeckMove);
        }
    });
}

void BattlePresenter::PlayMoveBoardUnitToHand(const BoardUnitBase& unit, const Duelframe::Player& receiver,
                                              const RuntimeCard& /*handCard*/, float delay) {
    BattleScreen* screen = mScreen.Get();
    const HandZoneView* hand = screen ? screen->HandView(receiver.isMyteam) : nullptr;
    if (BoardUnitChip* chip = unit.GetComponent<BoardUnitChip>(); chip && hand) {
        // The chip takes the delay itself, so no coroutine of the screen is needed. It flies to
        // the hand's anchor, not to the place of the new card.
        chip->FlyAway(hand->AnchorPosition(), delay, CardPlayTimings::kBoardUnitToHandMove);
    }
}

void BattlePresenter::PlayMoveBoardUnitToDeck(const BoardUnitBase& unit, const Duelframe::Player& receiver,
                                              float delay) {
    // The deck's position comes from a static call, so this move needs the unit's chip but not the
    // screen.
    if (BoardUnitChip* chip = unit.GetComponent<BoardUnitChip>()) {
        chip->FlyAway(BattleSideView::DeckPosition(receiver.isMyteam), delay,
                      CardPlayTimings::kBoardUnitToDeckMove);
    }
}

// Gives null when the screen, the side's hand view or the card's view is missing, so callers have
// one result to check.
HandCardView* BattlePresenter::FindHandCard(const Duelframe::Player& side, const RuntimeCard& card) const {
    BattleScreen* screen = mScreen.Get();
    const HandZoneView* hand = screen ? screen->HandView(side.isMyteam) : nullptr;
    return hand ? hand->Find(card) : nullptr;
}

void BattlePresenter::After(float delay, std::function<void()> action) const {
    // The screen runs the coroutine. If it is already gone, the action is dropped and not run
    // early.
    if (BattleScreen* screen = mScreen.Get()) {
        screen->StartCoroutine(RunAfter(delay, std::move(action)));
    }
}
