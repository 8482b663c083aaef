#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/tween/TweenInterpolation.h"
#include "engine/tween/TweenState.h"

namespace engine {

// A tween of one value written through a setter. With a getter the start value is read when the tween starts
// (after its delay), so a tween queued behind others starts from where they left the value.
template <class T>
class ValueTweenState final : public TweenState {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                      std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>,
                  "tweens animate float, Vector2, Vector3, Color or Quaternion values");

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweenState(Getter getter, Setter setter, T from, T to, double duration)
        : mGetter(std::move(getter)),
          mSetter(std::move(setter)),
          mFrom(from),
          mTo(to),
          mDuration(duration > 0 ? duration : 0) {}

    void SetEase(Ease ease) override {
        mEase = ease;
        mCurve = nullptr;
    }
    void SetEaseCurve(std::function<float(float)> curve) override { mCurve = std::move(curve); }

protected:
    double CycleDuration() const override { return mDuration; }

    void OnStart() override {
        if (mGetter) {
            RunGuarded(GetTargetContext(), [this] { mFrom = mGetter(); });
        }
    }

    void ApplyCycle(double, double toLocal, bool, bool) override {
        if (!mSetter) {
            return;
        }
        const float progress = mDuration > 0 ? static_cast<float>(toLocal / mDuration) : 1.0f;
        RunGuarded(GetTargetContext(), [this, progress] {
            const float eased = mCurve ? mCurve(progress) : EvaluateEase(mEase, progress);
            mSetter(Interpolate(mFrom, mTo, eased));
        });
    }

private:
    Getter mGetter;
    Setter mSetter;
    T mFrom;
    T mTo;
    double mDuration;
    Ease mEase = kDefaultEase;
    std::function<float(float)> mCurve;
};

}  // namespace engine
