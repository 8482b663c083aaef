#include "battle_view/HandCardView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleTables.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void HandCardView::Awake() {
    using namespace BattleViewColors;
    mGlow =
        &BoardShapes::AddBox(GetGameObject(), "Glow", {}, {kWidth + 14, kHeight + 14}, kPlayable, kHandOrder);
    mGlow->SetEnabled(false);
    mFace = &BoardShapes::AddBox(GetGameObject(), "Face", {}, {kWidth, kHeight}, kCardBack, kHandOrder + 1);
}

void HandCardView::SetInfo(const RuntimeCardPtr& card, bool faceUp) {
    using namespace BattleViewColors;
    mCard = card;
    if (!faceUp || !card) {
        return;
    }
    mFace->SetColor(kCardFace);
    const auto row = BattleTables::FindCard(card->cardIndex);
    if (!row) {
        // A card without its row is still played by the rules; only its face stays blank.
        return;
    }
    engine::GameObject& root = GetGameObject();
    const StatManager& stats = card->GetStatManager();
    BoardShapes::AddText(root, "Cost", {-52, 80, 0}, 34, kManaLit, kHandOrder + 2)
        .SetText(std::to_string(stats.GetCost()));
    BoardShapes::AddText(root, "Name", {0, 20, 0}, 18, kDarkText, kHandOrder + 2)
        .SetText(BattleTables::GetText(row->table.name));
    if (row->table.type == CardType::unit) {
        BoardShapes::AddText(root, "Atk", {-48, -78, 0}, 32, kAttack, kHandOrder + 2)
            .SetText(std::to_string(stats.GetAtk()));
        BoardShapes::AddText(root, "Hp", {48, -78, 0}, 32, kHitPoints, kHandOrder + 2)
            .SetText(std::to_string(stats.GetHp()));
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
    const float t = std::min(mMoveElapsed / mMoveSeconds, 1.0f);
    ApplyPose({mFrom.position + (mTarget.position - mFrom.position) * t,
               mFrom.tiltDegrees + (mTarget.tiltDegrees - mFrom.tiltDegrees) * t});
    if (t >= 1) {
        mMoveSeconds = 0;
    }
}

void HandCardView::SetHighlighted(bool highlighted) {
    mHighlighted = highlighted;
    mGlow->SetEnabled(highlighted);
}

void HandCardView::Lift(engine::Vector3 movePos) {
    if (!mLifted) {
        mInitial = mTarget;
        mLifted = true;
    }
    MoveTo({movePos, 0}, kLiftSeconds);
}

void HandCardView::ResetToInitialPosition() {
    if (!mLifted) {
        return;
    }
    mLifted = false;
    mMoveSeconds = 0;
    mTarget = mInitial;
    ApplyPose(mInitial);
}

bool HandCardView::Contains(engine::Vector3 world) const {
    const engine::Vector3 local = GetTransform().InverseTransformPoint(world);
    return std::fabs(local.x) <= kWidth / 2 && std::fabs(local.y) <= kHeight / 2;
}
