#include "battle_view/BattleTouchInput.h"

#include <cmath>

#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/BoardUnitBase.h"
#include "battle/LegalPlays.h"
#include "battle/Player.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/BoardUnitChip.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/ReplayControls.h"
#include "battle_view/TargetArrow.h"
#include "battle_view/TouchSurfaceView.h"
#include "battle_view/UICardInfoTooltipManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "shell/TutorialManager.h"

Duelframe::Player* BattleTouchInput::LocalSide() const {
    BattleStageManager* driver = mScene.driver.Get();
    return driver ? driver->GetPlayerByTeam(true) : nullptr;
}

engine::Vector3 BattleTouchInput::PointerInWorld(engine::Vector2 screen) const {
    const engine::Camera* camera = mScene.camera.Get();
    if (!camera) {
        return {};
    }
    // The board lies in the plane z = 0, in front of the camera; a shaking camera may be turned a little.
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    if (std::fabs(ray.direction.z) < 1e-6f) {
        return {};
    }
    const float along = -ray.origin.z / ray.direction.z;
    return {ray.origin.x + ray.direction.x * along, ray.origin.y + ray.direction.y * along, 0};
}

void BattleTouchInput::Update() {
    BattleStageManager* driver = mScene.driver.Get();
    if (!driver || !LocalSide() || driver->GetGameOver() || !driver->CheckPopup()) {
        ClosePreview();
        return;
    }
    const BattlePointer::State pointer = mPointer.Read();
    const engine::Vector3 world = PointerInWorld(pointer.screen);
    switch (pointer.phase) {
        case BattlePointer::Phase::Down:
            OnPress(world);
            break;
        case BattlePointer::Phase::Held:
            OnHold(pointer.screen, world);
            break;
        case BattlePointer::Phase::Up:
            OnRelease(world);
            break;
        case BattlePointer::Phase::None:
            ClosePreview();
            break;
    }
}

void BattleTouchInput::OnPress(engine::Vector3 world) {
    BattleHud* hud = mScene.hud.Get();
    if (hud && hud->GetReplayControls().OnClick(world)) {
        return;
    }
    if (hud && hud->SettingButtonContains(world)) {
        hud->OnClickSetting();
        return;
    }
    // A new touch starts from nothing held and nothing previewed.
    CancelSelection();
    ClosePreview();
    BattleStageManager& driver = *mScene.driver.Get();
    Duelframe::Player& local = *LocalSide();
    // A tutorial step may hold the pass-turn button.
    if (hud && hud->IsEndTurnButtonEnabled() && hud->EndTurnButtonContains(world) && local.isActivePlayer &&
        driver.CheckValidGamePlayStatus() && !TutorialManager::Instance().mLockPassTurn) {
        driver.SendTurnEnd(&local);
    }
}

void BattleTouchInput::OnHold(engine::Vector2 screen, engine::Vector3 world) {
    Duelframe::Player& local = *LocalSide();
    if (local.selectedCard && mLifted) {
        TouchSurfaceView* hovered = LeftmostSurfaceAt(world);
        for (const auto& surface : mSurfaces) {
            if (surface) {
                surface->SetHover(surface.Get() == hovered);
            }
        }
        if (hovered) {
            // Placing a unit: arrows from the hovered own slot toward the slots it could face.
            const BoardSlot& slot = hovered->GetSlot();
            const bool placing = hovered->GetMode() == TouchSurfaceView::Mode::Drop &&
                                 slot.eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot;
            hovered->SetHoverArrows(
                placing ? TouchPointHints::HoverArrows(mScene.driver.Get()->GetTouchPointManager(),
                                                       slot.bIsMyTeam, slot.unitSlot)
                        : std::array<TouchPointHints::ArrowPair, 3>{});
        }
        if (TargetArrow* arrow = mScene.arrow.Get(); arrow && arrow->IsShown()) {
            arrow->UpdateLength(world);
        }
        return;
    }
    HandCardView* card = HandCardAt(world);
    if (!card) {
        PreviewBoardUnitAt(world);
        return;
    }
    if (card != mPreview.Get()) {
        ClosePreview();
        mPreview = engine::Ref<HandCardView>(card);
        mPreviewStartY = screen.y;
        // A card the tables do not know has nothing to show.
        if (!BattleTables::FindCard(card->GetCard()->cardIndex)) {
            return;
        }
        if (BattleSideView* side = mScene.side.Get()) {
            side->SetCostHighlight(true, card->GetCard()->GetStatManager().GetCost());
        }
        if (UICardInfoTooltipManager* tooltips = mScene.tooltips.Get()) {
            tooltips->ShowCardInfo(InGameCardInfoTooltipType::HandCard, card->GetCardItem(), card->GetCard());
        }
        return;
    }
    if (screen.y - mPreviewStartY > kLiftPixels && local.CanPlayCard(*card->GetCard())) {
        ClosePreview();
        Select(*card);
    }
}

void BattleTouchInput::OnRelease(engine::Vector3 world) {
    ClosePreview();
    Duelframe::Player& local = *LocalSide();
    if (!local.selectedCard) {
        return;
    }
    TouchSurfaceView* surface = LeftmostSurfaceAt(world);
    if (!surface) {
        CancelSelection();
        return;
    }
    BoardSlot& slot = surface->GetSlot();
    mScene.driver.Get()->onClickTouchPoint(slot, slot.currentOnUnitBaseObject.Get());
    if (local.selectedCard) {
        // The driver refused the play: the card goes back to the hand.
        CancelSelection();
    } else {
        // Played: the card's view now moves as the play says.
        mLifted = {};
    }
}

HandCardView* BattleTouchInput::HandCardAt(engine::Vector3 world) const {
    HandZoneView* hand = mScene.hand.Get();
    if (!hand) {
        return nullptr;
    }
    // Of overlapping cards the rightmost counts: it lies on top.
    HandCardView* found = nullptr;
    for (HandCardView* card : hand->Cards()) {
        if (card->GetCard() && card->Contains(world) &&
            (!found || card->GetTransform().GetPosition().x > found->GetTransform().GetPosition().x)) {
            found = card;
        }
    }
    return found;
}

TouchSurfaceView* BattleTouchInput::LeftmostSurfaceAt(engine::Vector3 world) const {
    TouchSurfaceView* found = nullptr;
    for (const auto& surface : mSurfaces) {
        if (surface && surface->Contains(world) &&
            (!found || surface->GetPosition().x < found->GetPosition().x)) {
            found = surface.Get();
        }
    }
    return found;
}

void BattleTouchInput::Select(HandCardView& view) {
    Duelframe::Player& local = *LocalSide();
    local.SelectCard(view.GetCard());
    if (local.selectedCard != view.GetCard()) {
        return;
    }
    mLifted = engine::Ref<HandCardView>(&view);
    view.Lift(mScene.hand.Get()->LiftPosition(view));
    ShowSurfacesFor(view);
}

void BattleTouchInput::ShowSurfacesFor(const HandCardView& view) {
    HideSurfaces();
    const RuntimeCardPtr& card = view.GetCard();
    const auto mode =
        card->cardType == CardType::unit ? TouchSurfaceView::Mode::Drop : TouchSurfaceView::Mode::Target;
    for (const LegalPlay& play : LegalPlays(*mScene.driver.Get()).Of(*LocalSide())) {
        if (play.card != card) {
            continue;
        }
        for (const BoardSlot* slot : play.touchPoints) {
            for (const auto& surface : mSurfaces) {
                if (surface && &surface->GetSlot() == slot) {
                    surface->SetMode(mode);
                }
            }
        }
    }
    TargetArrow* arrow = mScene.arrow.Get();
    if (arrow && mode == TouchSurfaceView::Mode::Target) {
        arrow->ShowArrow(mScene.hand.Get()->LiftPosition(view));
    }
}

void BattleTouchInput::CancelSelection() {
    Duelframe::Player* local = LocalSide();
    if (local && local->selectedCard) {
        local->SelectCard(nullptr);
    }
    if (HandCardView* lifted = mLifted.Get();
        lifted && local && local->GetZone(CardZoneType::Hand)->Contains(lifted->GetCard().get())) {
        lifted->ResetToInitialPosition();
    }
    mLifted = {};
    HideSurfaces();
}

void BattleTouchInput::HideSurfaces() {
    for (const auto& surface : mSurfaces) {
        if (surface) {
            surface->SetMode(TouchSurfaceView::Mode::Hidden);
        }
    }
    if (TargetArrow* arrow = mScene.arrow.Get()) {
        arrow->Hide();
    }
}

void BattleTouchInput::PreviewBoardUnitAt(engine::Vector3 world) {
    BoardUnitBase* unit = BoardUnitAt(world);
    if (!unit) {
        ClosePreview();
        return;
    }
    if (unit == mPreviewUnit.Get()) {
        return;
    }
    ClosePreview();
    mPreviewUnit = engine::Ref<BoardUnitBase>(unit);
    UICardInfoTooltipManager* tooltips = mScene.tooltips.Get();
    if (tooltips && unit->runtimeCard && BattleTables::FindCard(unit->runtimeCard->cardIndex)) {
        tooltips->ShowCardInfo(InGameCardInfoTooltipType::BoardUnit, nullptr, unit->runtimeCard);
    }
}

BoardUnitBase* BattleTouchInput::BoardUnitAt(engine::Vector3 world) const {
    const BattleStageManager* driver = mScene.driver.Get();
    for (const bool team : {true, false}) {
        const Duelframe::Player* side = driver ? driver->GetPlayerByTeam(team) : nullptr;
        if (!side) {
            continue;
        }
        for (const auto& held : side->playerBoardCards) {
            BoardUnitBase* unit = held.Get();
            if (unit && BoardShapes::BoxContains(unit->GetTransform().GetPosition(),
                                                 {BoardUnitChip::kWidth, BoardUnitChip::kHeight}, world)) {
                return unit;
            }
        }
    }
    return nullptr;
}

void BattleTouchInput::ClosePreview() {
    UICardInfoTooltipManager* tooltips = mScene.tooltips.Get();
    // The opponent's played card stays up: only its detail goes.
    if (tooltips && tooltips->eTooltipType == InGameCardInfoTooltipType::OtherPlayer_UseCard) {
        tooltips->HideOnlyDetailCardInfo();
        return;
    }
    if (mPreviewUnit) {
        mPreviewUnit = {};
        if (tooltips) {
            tooltips->HideCardInfo(false);
        }
    }
    if (!mPreview) {
        return;
    }
    mPreview = {};
    if (BattleSideView* side = mScene.side.Get()) {
        side->SetCostHighlight(false, 0);
    }
    if (UICardInfoTooltipManager* tooltips = mScene.tooltips.Get()) {
        tooltips->HideCardInfo(false);
    }
}
