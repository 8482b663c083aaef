/*
 * Draws one hand card and moves it between poses. mFrom and mTarget are the ends of the current
 * move, and mMoveSeconds above 0 means that it is still running in Update. Lift stores the target
 * pose in mInitial and ResetToInitialPosition puts it back. Awake must have run before the other
 * methods, as they use the boxes and the band it creates without a check.
 */
#include "battle_view/HandCardView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleTables.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/SortingBand.h"
#include "battle_view/UICardItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "services/SoundManager.h"

void HandCardView::Awake() {
    using namespace BattleViewColors;
    // Orders are relative to the card's band until its hand place sets one.
    mGlow = &BoardShapes::AddBox(GetGameObject(), "Glow", {}, {kWidth + 14, kHeight + 14}, kPlayable, -1);
    // The glow box is 14 units larger than the card both ways, so 7 units show past each edge when
    // it is on.
    mGlow->SetEnabled(false);
    mFace = &BoardShapes::AddBox(GetGameObject(), "Face", {}, {kWidth, kHeight}, kCardBack, 0);
    mBand = &GetGameObject().AddComponent<SortingBand>();
    // The extra 1 makes room for the glow's relative order of -1, which puts the first card's glow
    // at kHandOrder itself.
    mPlaceBase = kHandOrder + 1;
    mBand->SetBase(mPlaceBase);
}

void HandCardView::SetInfo(const RuntimeCardPtr& card, bool faceUp) {
    using namespace BattleViewColors;
    // Stored for a face-down card too, since the hand finds its views by their card.
    mCard = card;
    if (!faceUp || !card) {
        return;
    }
    mFace->SetColor(kCardFace);
    // A card without its row or template is still played by the rules; only its face stays blank.
    const auto row = BattleTables::FindCard(card->cardIndex);
    const char* path = row ? UICardItem::TemplateFor(row->table.type) : nullptr;
    if (!path || !engine::Resources::HasTemplate(path)) {
        return;
    }
    engine::GameObject* face = CardArtDrawing::InstantiateUnder(GetGameObject(), path);
    UICardItem* item = face ? face->GetComponent<UICardItem>() : nullptr;
    if (!item) {
        return;
    }
    item->Init(card);
    mItem = item;
    // Hidden only once the template's face is in place; each earlier return leaves this plain box
    // as the card's face.
    mFace->SetEnabled(false);
}

int HandCardView::GetSortingBase() const {
    return mBand->GetBase();
}

void HandCardView::SetHandPlace(std::size_t place) {
    // Each place has its own span of orders, so a card's parts do not mix with its neighbour's.
    // The base is remembered even while the card is lifted and takes effect on its return.
    mPlaceBase =
        BattleViewColors::kHandOrder + 1 + BattleViewColors::kHandCardOrderSpan * static_cast<int>(place);
    if (!mLifted) {
        mBand->SetBase(mPlaceBase);
    }
}

HandCardView::Pose HandCardView::GetPose() const {
    const engine::Transform& transform = GetTransform();
    return {transform.GetPosition(), mMoveSeconds > 0 ? mFrom.tiltDegrees : mTarget.tiltDegrees};
}

void HandCardView::ApplyPose(Pose pose) {
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, pose.tiltDegrees}));
}

void HandCardView::MoveTo(Pose pose, float seconds) {
    mFrom = {GetTransform().GetPosition(), mTarget.tiltDegrees};
    mTarget = pose;
    mMoveElapsed = 0;
    // A negative time counts as 0. The pose is then applied at once and Update stays idle, so it
    // never divides by zero.
    mMoveSeconds = std::max(seconds, 0.0f);
    if (mMoveSeconds == 0) {
        ApplyPose(pose);
    }
}

void HandCardView::Update() {
    if (mMoveSeconds <= 0) {
        return;
    }
    mMoveElapsed += engine::Time::DeltaTime();
    // Capped at 1 so a long frame cannot overshoot: 0.35 s into a 0.3 s move gives 1, and the move
    // ends.
    const float t = std::min(mMoveElapsed / mMoveSeconds, 1.0f);
    ApplyPose({mFrom.position + (mTarget.position - mFrom.position) * t,
               mFrom.tiltDegrees + (mTarget.tiltDegrees - mFrom.tiltDegrees) * t});
    if (t >= 1) {
        mMoveSeconds = 0;
    }
}

void HandCardView::SetHighlighted(bool highlighted) {
    mHighlighted = highlighted;
    // A template face brings its own highlight; the glow box serves cards without one.
    if (UICardItem* item = mItem.Get()) {
        item->SetHighlightingEnabled(true, highlighted);
    } else {
        mGlow->SetEnabled(highlighted);
    }
}

void HandCardView::Lift(engine::Vector3 movePos) {
    if (!mLifted) {
        // Saves the target, not the current position, so a card caught in mid-move returns to its
        // final place. Further calls while it is lifted only move it: the saved pose stays and the
        // sound is not repeated.
        mInitial = mTarget;
        mLifted = true;
        mBand->SetBase(BattleViewColors::kLiftedCardOrder);
        PlayOneSound(kLiftSound);
    }
    MoveTo({movePos, 0}, kLiftSeconds);
}

void HandCardView::ResetToInitialPosition() {
    if (!mLifted) {
        return;
    }
    mLifted = false;
    mBand->SetBase(mPlaceBase);
    // Ends a lift still in progress, or the next Update would carry the card on from the restored
    // pose.
    mMoveSeconds = 0;
    mTarget = mInitial;
    ApplyPose(mInitial);
    PlayOneSound(kResetSound);
}

void HandCardView::PlayOneSound(std::int32_t soundId) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(soundId, false);
    }
}

bool HandCardView::Contains(engine::Vector3 world) const {
    // In the card's own space a tilted card is an upright rectangle, so testing against 75 and 105
    // units from its centre is enough. The edges count as inside.
    const engine::Vector3 local = GetTransform().InverseTransformPoint(world);
    return std::fabs(local.x) <= kWidth / 2 && std::fabs(local.y) <= kHeight / 2;
}
