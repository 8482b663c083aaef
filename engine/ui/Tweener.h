#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {

// Base of the toolkit's component tweens: while enabled it plays a factor from 0 to 1 (or back) over its
// duration after its delay, eases it and hands it to the subclass's sample step. Playing ignores the time
// scale unless told otherwise, so windows open and close while the game is paused. A tween that plays once
// disables itself when it finishes; looping and ping-pong tweens never finish.
class Tweener : public Behaviour {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse, Forward };

    Tweener();
    ~Tweener() override;

    float GetDuration() const { return mDuration; }
    // Zero finishes at the first step; negative counts as zero.
    void SetDuration(float seconds);
    // Waited at the start of every play.
    float GetDelay() const { return mDelay; }
    void SetDelay(float seconds) { mDelay = seconds > 0 ? seconds : 0; }
    Method GetMethod() const { return mMethod; }
    void SetMethod(Method method) { mMethod = method; }
    // A curve of the factor used instead of the method; an empty function brings the method back.
    void SetAnimationCurve(std::function<float(float)> curve) { mCurve = std::move(curve); }
    Style GetStyle() const { return mStyle; }
    void SetStyle(Style style);
    bool IgnoresTimeScale() const { return mIgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { mIgnoreTimeScale = ignore; }
    // The direction of the running (or last) play.
    Direction GetDirection() const { return mDirection; }
    // The uneased factor last sampled: 0 at the start, 1 at the end of a forward cycle.
    float GetTweenFactor() const { return mFactor; }

    // Finish handlers stay registered across plays; each runs once per finished play.
    void AddOnFinished(std::function<void()> handler);
    void SetOnFinished(std::function<void()> handler);
    void ClearOnFinished() { mOnFinished.clear(); }
    bool HasOnFinished() const { return !mOnFinished.empty(); }
    // The tweener whose finish handlers are running; null outside them.
    static Tweener* GetCurrent() { return sCurrent; }

    // Enables the tweener and plays towards the end (forward) or the start (reverse) from where it stands.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction, shown at once; the delay is waited again.
    void ResetToBeginning();
    // Eases the factor and shows it.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void Update() override;

protected:
    // The sample step: shows the eased factor (0 at the start value, 1 at the end value; curves may
    // overshoot).
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    class Timeline;
    friend class Timeline;

    void Step(double seconds);
    void Finish();
    double ReverseStart() const;

    float mDuration = 1;
    float mDelay = 0;
    Method mMethod = Method::Linear;
    std::function<float(float)> mCurve;
    Style mStyle = Style::Once;
    bool mIgnoreTimeScale = true;
    Direction mDirection = Direction::Forward;
    float mFactor = 0;
    bool mWaitingDelay = true;
    double mDelayElapsed = 0;
    std::vector<std::function<void()>> mOnFinished;
    std::unique_ptr<Timeline> mTimeline;

    static inline Tweener* sCurrent = nullptr;
};

}  // namespace engine::ui
