#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/AtlasSprite.h"

// A one-shot flight started by switching the object on: it waits, then flies on a path bent to one side
// from the start to the goal while its sprite's scale and alpha follow curves, and switches itself off on
// arrival, ending at the goal. It runs in unscaled time, so it keeps its speed whatever the time scale.
class UIMoveDirect : public engine::Behaviour {
public:
    // A value over the flight's normalised time, 0 to 1.
    using Curve = std::function<float(float)>;
    enum class CurveWay { Left = 0, Right = 1, Random = 2 };
    enum class State { Appear = 0, Move = 1, DisAppear = 2 };

    // The goal lies this far above the goal object.
    static constexpr float kGoalLift = 20;

    Curve mAniSpeed = [](float t) { return t; };
    Curve mAniCurve = [](float) { return 0.0f; };
    Curve mScaleCurveX = [](float) { return 1.0f; };
    Curve mScaleCurveY = [](float) { return 1.0f; };
    Curve mAniAlpha = [](float) { return 1.0f; };
    engine::Ref<engine::ui::AtlasSprite> mStartSprite;
    float mDurationAppear = 0;
    float mDuration_Move = 1;
    engine::Ref<engine::Transform> mTrFrom;
    engine::Ref<engine::Transform> mTrGoal;
    engine::Vector3 mVecFrom{};
    engine::Vector3 mVecGoal{};
    CurveWay mCurveWay = CurveWay::Random;
    float mMinCurveValue = 20;
    float mMaxCurveValue = 70;

    float GetDuration() const { return mDurationAppear + mDuration_Move; }
    State GetState() const { return mState; }
    CurveWay GetCurveWayCur() const { return mCurveWay_Cur; }
    float GetCurveValue() const { return mCurveValue; }
    engine::Vector2 GetVecPerp() const { return mVecPerp; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float mDuration_Move_Rate = 1;
    float mDelta = 0;
    CurveWay mCurveWay_Cur = CurveWay::Left;
    float mCurveValue = 0;
    engine::Vector2 mVecStraight{};
    engine::Vector2 mVecPerp{};
    engine::Vector2 mVecCur{};
    State mState = State::Appear;
};
