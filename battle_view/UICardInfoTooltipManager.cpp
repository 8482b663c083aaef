/*
 * Chooses which of three tooltips shows a battle card, lifts the card item it belongs to, and
 * keeps its own object in front of an orthographic camera. ShowCardInfo lowers the card lifted
 * before, lifts the new one and fills the tooltip for the given type; the Hide methods lower the
 * card again. Init has to supply the slot finder and camera first, as without them a board card
 * gets no anchor and LateUpdate does nothing. ActiveHeight feeds both the scale of this object and
 * the placement of the chip tooltip, so the two stay in the same units.
 */
#include "battle_view/UICardInfoTooltipManager.h"

#include "battle/BattleStageManager.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/BoardUnitBase.h"
#include "battle/PlayerInfo.h"
#include "battle_view/ChipTooltipPlacement.h"
#include "battle_view/TemplateParts.h"
#include "battle_view/UICardInfoTooltip.h"
#include "battle_view/UICardItem.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Root.h"
#include "ui/UIHost.h"

namespace {

using TemplateParts::SetShown;

void MoveFlipPanel(UICardItem& card, float z) {
    if (engine::GameObject* flip = card.FlipPanel.Get()) {
        // The target starts from the panel's present position, so the tween is aimed at a new z
        // alone.
        engine::Vector3 place = flip->GetTransform().GetLocalPosition();
        place.z = z;
        engine::Tweens::LocalMove(flip->GetTransform(), place, UICardInfoTooltipManager::kLiftSeconds);
    }
}

// Under the parent with its own scale, at the parent's place.
void PlaceUnder(UICardInfoTooltip& tooltip, engine::GameObject* parent) {
    if (parent) {
        tooltip.GetTransform().SetParent(&parent->GetTransform(), false);
    }
    tooltip.GetTransform().SetLocalPosition({});
}

}  // namespace

UICardInfoTooltipManager::SlotFinder UICardInfoTooltipManager::SlotsOf(
    engine::Ref<BattleStageManager> driver) {
    // The finder keeps a Ref and resolves it on each call, so it can outlive the stage manager. A
    // result of 0 means no slot: the manager, the owner or the unit is missing.
    return [driver](const RuntimeCard& card) -> std::int32_t {
        BattleStageManager* found = driver.Get();
        const auto owner = card.GetOwnerPlayer();
        const BoardUnitBase* unit = card.ownerUnit.Get();
        if (!found || !owner || !unit) {
            return 0;
        }
        return found->GetTouchPointManager().FindUnitTouchPointIndex(owner->isMyteam, unit);
    };
}

void UICardInfoTooltipManager::Init(SlotFinder findSlot, engine::Ref<engine::Camera> mainCamera,
                                    std::function<bool()> isReplay) {
    mFindSlot = std::move(findSlot);
    mCamera = std::move(mainCamera);
    mIsReplay = std::move(isReplay);
    for (const engine::Ref<UICardInfoTooltip>& tooltip : {detailCardInfo, simpleardInfo, chipInfo}) {
        if (UICardInfoTooltip* shown = tooltip.Get()) {
            // Each tooltip needs the camera for the fit at the end of its layout and skips that
            // fit without one.
            shown->mViewCamera = mCamera;
        }
    }
}

float UICardInfoTooltipManager::ActiveHeight() {
    return engine::ui::Root::GetVisibleSize().y;
}

void UICardInfoTooltipManager::LateUpdate() {
    const engine::Camera* camera = mCamera.Get();
    if (!camera || !camera->IsOrthographic()) {
        return;
    }
    const engine::Transform& eye = camera->GetTransform();
    // The extra 1 puts the object just beyond the near clip plane, along the camera's own viewing
    // direction, so it isn't clipped.
    GetTransform().SetPosition(eye.GetPosition() +
                               eye.GetRotation() * engine::Vector3{0, 0, camera->GetNearClipPlane() + 1});
    // An orthographic view is twice its size tall. With a size of 5 and a height of 1000 UI units,
    // one UI unit becomes 10 / 1000 = 0.01 world units.
    const float unit = 2 * camera->GetOrthographicSize() / ActiveHeight();
    GetTransform().SetLocalScale({unit, unit, 1});
}

bool UICardInfoTooltipManager::IsReplay() const {
    // With no callback given, the battle counts as not being a replay.
    return mIsReplay && mIsReplay();
}

void UICardInfoTooltipManager::LowerLiftedCard(bool evenInReplay) {
    // ShowCardInfo doesn't lift cards in a replay, so it passes false and moves nothing there,
    // while the Hide methods pass true and lower the card regardless. The reference is dropped
    // either way.
    if (UICardItem* lifted = mCardItem.Get(); lifted && (evenInReplay || !IsReplay())) {
        MoveFlipPanel(*lifted, 0);
    }
    mCardItem = nullptr;
}

void UICardInfoTooltipManager::ShowCardInfo(InGameCardInfoTooltipType eType, UICardItem* sCardItem,
                                            const RuntimeCardPtr& sCard) {
    eTooltipType = eType;
    // This has to come before mCardItem is replaced, or the previous card would stay lifted with
    // nothing left to lower it.
    LowerLiftedCard(false);
    if (sCardItem) {
        mCardItem = sCardItem;
        UIHost::Get().PlaySound(kLiftSound);
        if (!IsReplay()) {
            MoveFlipPanel(*sCardItem, kLiftZ);
        }
    }
    switch (eType) {
        case InGameCardInfoTooltipType::OtherPlayer_UseCard:
            if (UICardInfoTooltip* simple = simpleardInfo.Get()) {
                SetShown(detailCardInfo, false);
                SetShown(chipInfo, false);
                // The tooltip is switched on before Init because Init starts its layout routine,
                // and that routine belongs to an enabled object.
                simple->GetGameObject().SetActive(true);
                // A slot of -1 tells the tooltip that the card has no board slot, so it keeps its
                // present pivot.
                simple->Init(sCard, -1);
                PlaceUnder(*simple, OtherUserUseCardSimpleInfoPos.Get());
            }
            break;
        case InGameCardInfoTooltipType::BoardUnit:
            ShowBoardUnitInfo(sCard);
            break;
        case InGameCardInfoTooltipType::HandCard:
            if (UICardInfoTooltip* detail = detailCardInfo.Get()) {
                PlaceUnder(*detail, HandCardInfoPos.Get());
                detail->GetGameObject().SetActive(true);
                SetShown(simpleardInfo, false);
                SetShown(chipInfo, false);
                detail->Init(sCard, -1);
            }
            break;
    }
}

engine::GameObject* UICardInfoTooltipManager::BoardAnchor(bool myTeam, std::int32_t slot) const {
    const auto& anchors = myTeam ? MyBoardSimpleInfoPosList : OtherBoardSimpleInfoPosList;
    // Slots run up to the configured maximum, which the scene's list need not reach.
    if (slot < 1 || static_cast<std::size_t>(slot) > anchors.size()) {
        return nullptr;
    }
    // Slots count from 1, so slot 3 reads entry 2.
    return anchors[static_cast<std::size_t>(slot - 1)].Get();
}

void UICardInfoTooltipManager::ShowBoardUnitInfo(const RuntimeCardPtr& sCard) {
    UICardInfoTooltip* chip = chipInfo.Get();
    if (!chip || !sCard) {
        return;
    }
    // Without a finder the slot is 0, which also rules out an anchor.
    const std::int32_t slot = mFindSlot ? mFindSlot(*sCard) : 0;
    const auto owner = sCard->GetOwnerPlayer();
    const engine::GameObject* anchor = slot >= 1 && owner ? BoardAnchor(owner->isMyteam, slot) : nullptr;
    // Without an anchor or camera the chip keeps its last position and scale but is still shown
    // and filled below.
    if (anchor && mCamera) {
        const engine::Vector3 viewport = mCamera->WorldToViewportPoint(anchor->GetTransform().GetPosition());
        // The world z is read before the two resets below, which would overwrite it, and is then
        // handed to the placement.
        const float currentZ = chip->GetTransform().GetPosition().z;
        chip->GetTransform().SetPosition({});
        chip->GetTransform().SetLocalPosition({});
        const ChipTooltipPlacement placement =
            ChipTooltipPlacement::For(viewport, engine::ui::Root::GetPixelSizeAdjustment(),
                                      static_cast<float>(engine::Screen::Width()), ActiveHeight(), currentZ);
        chip->GetTransform().SetLocalScale(placement.scale);
        chip->GetTransform().SetLocalPosition(placement.localPosition);
    }
    chip->GetGameObject().SetActive(true);
    SetShown(simpleardInfo, false);
    SetShown(detailCardInfo, false);
    // The slot goes along so that the tooltip can choose the side on which its entries open.
    chip->Init(sCard, slot);
}

void UICardInfoTooltipManager::HideCardInfo(bool bOtherUseCard) {
    LowerLiftedCard(true);
    // With bOtherUseCard set only the simple tooltip closes, and an open detail or chip tooltip
    // stays.
    if (!bOtherUseCard) {
        SetShown(detailCardInfo, false);
        SetShown(chipInfo, false);
    }
    SetShown(simpleardInfo, false);
}

// The chip and simple tooltips stay as they are, but the lifted card still goes down, in a replay
// too.
void UICardInfoTooltipManager::HideOnlyDetailCardInfo() {
    LowerLiftedCard(true);
    SetShown(detailCardInfo, false);
}
