/*
 * Moves an object along a straight line with a sideways bulge added. OnEnable fixes the start,
 * goal, side and bulge size for the whole flight, and Update then evaluates the curves over
 * normalised time. When the time is up Update deactivates the object, and OnDisable places it
 * exactly on the goal, also when it is switched off early.
 */
#include "ui/UIMoveDirect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

constexpr float kNoPerpendicular = 0.00001f;

}  // namespace

void UIMoveDirect::OnEnable() {
    mState = State::Appear;
    mDuration_Move_Rate = 1 / mDuration_Move;
    engine::Transform& self = GetTransform();
    if (const engine::Transform* from = mTrFrom.Get()) {
        self.SetPosition(from->GetPosition());
        mVecFrom = self.GetLocalPosition();
    }
    if (const engine::Transform* goal = mTrGoal.Get()) {
        // The object must already stand at the start, since the goal is measured relative to its
        // current position.
        const engine::Vector3 goalInSelf = self.InverseTransformPoint(goal->GetPosition());
        mVecGoal = self.GetLocalPosition() + goalInSelf + engine::Vector3{0, kGoalLift, 0};
    }
    mDelta = 0;
    mVecStraight = {mVecGoal.x - mVecFrom.x, mVecGoal.y - mVecFrom.y};
    mCurveValue = engine::Random::Range(mMinCurveValue, mMaxCurveValue);
    mCurveWay_Cur = mCurveWay;
    if (mCurveWay == CurveWay::Random)
        mCurveWay_Cur = engine::Random::Range(0, 2) == 0 ? CurveWay::Left : CurveWay::Right;
    const engine::Vector2 s = mVecStraight;
    // For a straight path of (100, 0), Left gives (0, 100) and Right (0, -100), which normalise to
    // (0, 1) and (0, -1).
    const engine::Vector2 perp =
        mCurveWay_Cur == CurveWay::Left ? engine::Vector2{-s.y, s.x} : engine::Vector2{s.y, -s.x};
    const float length = std::hypot(perp.x, perp.y);
    // When start and goal coincide there is no side to bend to; a zero vector avoids the division
    // and drops the bulge.
    mVecPerp =
        length > kNoPerpendicular ? engine::Vector2{perp.x / length, perp.y / length} : engine::Vector2{};
}

void UIMoveDirect::Update() {
    mDelta += engine::Time::UnscaledDeltaTime();
    if (mDelta >= mDurationAppear + mDuration_Move) {
        GetGameObject().SetActive(false);
        return;
    }
    if (mDelta < mDurationAppear)
        return;
    mState = State::Move;
    // With a wait of 0.5 s and a move of 2 s, 1.5 s after enabling gives (1.5 - 0.5) * 0.5 = 0.5.
    const float t = (mDelta - mDurationAppear) * mDuration_Move_Rate;
    const float along = std::clamp(mAniSpeed(t), 0.0f, 1.0f);
    const float bulge = mCurveValue * mAniCurve(t);
    mVecCur = {mVecStraight.x * along + mVecPerp.x * bulge, mVecStraight.y * along + mVecPerp.y * bulge};
    GetTransform().SetLocalPosition({mVecFrom.x + mVecCur.x, mVecFrom.y + mVecCur.y, mVecFrom.z});
    if (engine::ui::AtlasSprite* sprite = mStartSprite.Get()) {
        sprite->GetTransform().SetLocalScale({mScaleCurveX(t), mScaleCurveY(t), 0});
        sprite->SetAlpha(mAniAlpha(t));
    }
}

void UIMoveDirect::OnDisable() {
    GetTransform().SetLocalPosition(mVecGoal);
}
