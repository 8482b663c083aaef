/*
 * Forwards calls on a handle to the tween state behind it, if that state may still be used.
 * GetState decides whether the tween is active, and GetControllable also refuses tweens inside a
 * sequence; settings and controls go through the second, while queries, callbacks and the target
 * need only the first. The handle does not own the state, and its copies all refer to the same
 * one. Setters return the handle even when ignored, so chains continue.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/TweenState.h"

namespace engine {

// The raw pointer may outlive the state; the shared token is what tells whether it can still be
// followed.
Tween::Tween(TweenState& state) : mState(&state), mAlive(state.GetLivenessToken()) {}

TweenState* Tween::GetState() const {
    // The order matters: the token is tested before mState is touched, because the state may
    // already be destroyed. A default handle has no token and stops at the first test.
    if (!mAlive || !*mAlive || mState->IsKilled() || mState->IsTargetLost()) {
        return nullptr;
    }
    return mState;
}

bool Tween::IsActive() const {
    return GetState() != nullptr;
}

// An inactive tween gives null without a warning, as calls on old handles are normal. A nested one
// is reported, because its sequence decides when and how it plays.
TweenState* Tween::GetControllable(const char* operation) const {
    TweenState* state = GetState();
    if (state && state->IsNested()) {
        Debug::LogWarning(std::string("tween: ") + operation + " ignored: the tween is inside a sequence");
        return nullptr;
    }
    return state;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* state = GetControllable("SetEase")) {
        state->SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetEaseCurve(std::function<float(float)> curve) {
    if (TweenState* state = GetControllable("SetEaseCurve")) {
        state->SetEaseCurve(std::move(curve));
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenState* state = GetControllable("SetDelay")) {
        state->SetDelay(seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenState* state = GetControllable("SetLoops")) {
        state->SetLoops(loops, type);
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (TweenState* state = GetControllable("SetIgnoreTimeScale")) {
        state->SetIgnoreTimeScale(ignore);
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenState* state = GetControllable("SetAutoKill")) {
        state->SetAutoKill(autoKill);
    }
    return *this;
}

// Uses GetState, so a tween can still be tied to an object after it was placed in a sequence. The
// same holds for OnComplete and OnUpdate below.
Tween& Tween::SetTarget(GameObject& target) {
    if (TweenState* state = GetState()) {
        state->SetTarget(target);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenState* state = GetState()) {
        state->SetOnComplete(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenState* state = GetState()) {
        state->SetOnUpdate(std::move(callback));
    }
    return *this;
}

void Tween::Play() {
    if (TweenState* state = GetControllable("Play")) {
        state->Play();
    }
}

void Tween::Pause() {
    if (TweenState* state = GetControllable("Pause")) {
        state->Pause();
    }
}

void Tween::PlayForward() {
    if (TweenState* state = GetControllable("PlayForward")) {
        state->PlayForward();
    }
}

void Tween::PlayBackwards() {
    if (TweenState* state = GetControllable("PlayBackwards")) {
        state->PlayBackwards();
    }
}

void Tween::Restart() {
    if (TweenState* state = GetControllable("Restart")) {
        state->Restart();
    }
}

void Tween::Complete() {
    if (TweenState* state = GetControllable("Complete")) {
        state->Complete();
    }
}

// A nested tween cannot be killed alone through its handle: the call is refused with a warning.
void Tween::Kill(bool complete) {
    if (TweenState* state = GetControllable("Kill")) {
        state->Kill(complete);
    }
}

void Tween::Goto(float seconds) {
    if (TweenState* state = GetControllable("Goto")) {
        // The true is the silent flag, which in a sequence is passed on to the children and keeps
        // its callbacks from firing.
        state->MoveTo(seconds, true);
    }
}

bool Tween::IsPlaying() const {
    const TweenState* state = GetState();
    return state && state->IsPlaying();
}

bool Tween::IsComplete() const {
    // A completed auto-kill tween is gone, and its handle reads inactive; this answers for kept ones.
    const TweenState* state = GetState();
    return state && state->IsComplete();
}

// An inactive handle reads 0, the same as a tween that has not moved yet; IsActive tells the two
// apart.
float Tween::Elapsed() const {
    const TweenState* state = GetState();
    return state ? static_cast<float>(state->GetPosition()) : 0.0f;
}

// Also 0 for an inactive handle, so check before dividing by it.
float Tween::Duration() const {
    const TweenState* state = GetState();
    return state ? static_cast<float>(state->GetDuration()) : 0.0f;
}

}  // namespace engine
