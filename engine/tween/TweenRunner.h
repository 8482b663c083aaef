#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;
class TweenState;

// Owns the top-level tweens of the running engine and advances them once per frame, in its LateUpdate (after
// every Update, routine and timed invoke), by the engine's fixed step: scaled, or unscaled for tweens that
// ignore the time scale. A tween added during a frame gets its first step on the next frame, wherever in the
// frame it was made, so every run of the same frames shows the same values.
class TweenRunner final : public Behaviour {
public:
    // The runner of the current engine, made on first use on a persistent object of its own.
    static TweenRunner& Instance();
    // The runner when one exists; looking up never makes one (an OnDestroy during teardown may ask).
    static TweenRunner* Find();

    TweenState& Add(std::unique_ptr<TweenState> tween);
    // Hands a tween over to a new owner (a sequence); null when this runner does not hold it.
    std::unique_ptr<TweenState> Release(TweenState& tween);

    // The number of tweens bound to the target that were killed.
    int KillTarget(const GameObject& target, bool complete);
    void KillAll(bool complete);
    bool IsTweening(const GameObject& target) const;
    int GetActiveCount() const;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Sweep();

    // Slots are emptied in place when a tween leaves, so that callbacks can add and release tweens while the
    // list is walked; the empty and killed ones are swept after each pass.
    std::vector<std::unique_ptr<TweenState>> mTweens;
};

}  // namespace engine
