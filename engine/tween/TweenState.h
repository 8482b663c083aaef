#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// The timeline every tween shares: an optional delay, then one or more cycles of the same duration
// (restarting or going back and forth), played forwards or backwards. The position is in seconds since the
// start of the delay, so moving to any position gives the same result however the time was split into steps.
// Subclasses say what a cycle shows: a value tween writes its eased value, a sequence moves its children.
class TweenState {
public:
    TweenState();
    virtual ~TweenState();
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    void SetDelay(double seconds);
    // A count below 1 other than kInfiniteLoops plays once.
    void SetLoops(int loops, LoopType type);
    void SetIgnoreTimeScale(bool ignore) { mIgnoreTimeScale = ignore; }
    bool IgnoresTimeScale() const { return mIgnoreTimeScale; }
    void SetAutoKill(bool autoKill) { mAutoKill = autoKill; }
    bool IsAutoKill() const { return mAutoKill; }
    virtual void SetEase(Ease) {}
    virtual void SetEaseCurve(std::function<float(float)>) {}
    // Bound to a target, the tween dies with the object and never calls back into it.
    void SetTarget(GameObject& target);
    bool HasTarget(const GameObject& target) const { return mHasTarget && mTarget == &target; }
    bool IsTargetLost() const { return mHasTarget && !mTarget; }
    void SetOnComplete(std::function<void()> callback) { mOnComplete = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { mOnUpdate = std::move(callback); }

    // One frame of playback: the scaled or unscaled step, as the tween is set, in its play direction.
    void Advance(double scaledDelta, double unscaledDelta);
    // Moves the playhead and shows the result; silent moves call no callbacks. False when nothing changed.
    bool MoveTo(double position, bool silent);

    void Play() { mPlaying = true; }
    void Pause() { mPlaying = false; }
    void PlayForward();
    void PlayBackwards();
    // Back to the start values and the delay, playing forwards.
    void Restart();
    // Jumps to the end of the play direction (the end of the current cycle when looping forever).
    void Complete();
    // Marks the tween dead at once; the owner frees it later. With complete, it first jumps to its end.
    void Kill(bool complete = false);

    bool IsPlaying() const { return mPlaying && !mKilled && !mCompleted; }
    bool IsComplete() const { return mCompleted; }
    bool IsKilled() const { return mKilled; }
    bool IsStarted() const { return mStarted; }
    bool IsBackwards() const { return mBackwards; }
    double GetPosition() const { return mPosition; }
    double GetDelay() const { return mDelay; }
    // One cycle, without the delay.
    double GetDuration() const { return CycleDuration(); }
    // The delay and every cycle; infinite when looping forever.
    double GetSpan() const;
    bool LoopsForever() const { return mLoops == kInfiniteLoops; }

    // Inside a sequence a tween is moved by its sequence only.
    void MarkNested() { mNested = true; }
    bool IsNested() const { return mNested; }
    void SetCreatedFrame(std::int64_t frame) { mCreatedFrame = frame; }
    std::int64_t GetCreatedFrame() const { return mCreatedFrame; }

    std::shared_ptr<const bool> GetLivenessToken() const { return mAlive; }

protected:
    virtual double CycleDuration() const = 0;
    // Called once, when the playhead first leaves the delay: the moment to read start values.
    virtual void OnStart() {}
    // Shows the change from one point of a cycle to another (equal points just show it). entering: the
    // playhead has just come into the cycle at its start.
    virtual void ApplyCycle(double fromLocal, double toLocal, bool entering, bool silent) = 0;
    // Game code called from the timeline: exceptions are logged, the tween goes on.
    void Notify(const std::function<void()>& callback) const;
    const GameObject* GetTargetContext() const { return mHasTarget ? mTarget.Get() : nullptr; }

private:
    void Traverse(double fromCycleTime, double toCycleTime, bool entering, bool silent);
    void MarkComplete();

    double mDelay = 0;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    bool mIgnoreTimeScale = false;
    bool mAutoKill = true;
    bool mHasTarget = false;
    Ref<GameObject> mTarget;
    std::function<void()> mOnComplete;
    std::function<void()> mOnUpdate;

    double mPosition = 0;
    bool mPlaying = true;
    bool mBackwards = false;
    bool mStarted = false;
    bool mApplied = false;
    bool mEnteredStart = false;  // the playhead has moved on from the start since it last came back there
    bool mCompleted = false;
    bool mKilled = false;
    bool mNested = false;
    std::int64_t mCreatedFrame = 0;
    std::shared_ptr<bool> mAlive;
};

}  // namespace engine
