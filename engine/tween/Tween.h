#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class GameObject;
class TweenState;

// A handle to a running tween or sequence, cheap to copy. It reads as inactive once the tween was killed,
// completed (unless auto-kill is off) or lost its target; every call on an inactive handle does nothing, so a
// stored handle can always be killed safely. A tween placed in a sequence belongs to the sequence: its
// handle then ignores settings and controls (with a warning).
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // Settings, best made before the tween starts. The ease applies to value tweens (sequences run linearly).
    Tween& SetEase(Ease ease);
    // A curve of its own: progress 0..1 to the eased factor (for tweeners whose curves differ from the set).
    Tween& SetEaseCurve(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real (unscaled) frame time instead of the scaled time.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Off: the tween stays after completing, so that it can be restarted or played backwards.
    Tween& SetAutoKill(bool autoKill);
    // The tween dies with the object, calling nothing more.
    Tween& SetTarget(GameObject& target);
    // Called on reaching the end of the play direction: the end, or the start when playing backwards.
    Tween& OnComplete(std::function<void()> callback);
    // Called after each step that showed a change.
    Tween& OnUpdate(std::function<void()> callback);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart();
    void Complete();
    void Kill(bool complete = false);
    // Moves to that many seconds since the start of the delay and shows the value there, calling nothing.
    void Goto(float seconds);

    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the start of the delay.
    float Elapsed() const;
    // One cycle, without the delay.
    float Duration() const;

    // The tween while it is active; null otherwise.
    TweenState* GetState() const;

protected:
    // The state when the tween may still be changed from outside: active and not inside a sequence.
    TweenState* GetControllable(const char* operation) const;

private:
    TweenState* mState = nullptr;
    std::shared_ptr<const bool> mAlive;
};

}  // namespace engine
