/*
 * Keeps a list of owned tweens and steps it in LateUpdate, then sweeps out killed tweens and
 * emptied slots. One runner is held in gRunner, made by Instance on first use, while Find only
 * looks. A killed tween stays in its slot until the sweep, so queries and kills by target test for
 * both empty slots and killed tweens.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

// Reads as null once its engine is gone, so the next engine makes its own.
Ref<TweenRunner> gRunner;

}  // namespace

TweenRunner& TweenRunner::Instance() {
    if (!gRunner) {
        GameObject& holder = GameObject::Create("[Tweens]");
        DontDestroyOnLoad(&holder);
        gRunner = Ref<TweenRunner>(holder.AddComponent<TweenRunner>());
    }
    return *gRunner;
}

TweenRunner* TweenRunner::Find() {
    return gRunner.Get();
}

TweenState& TweenRunner::Add(std::unique_ptr<TweenState> tween) {
    // LateUpdate passes the tween over until the frame count has gone beyond this stamp.
    tween->SetCreatedFrame(detail::CurrentEngine().GetClock().GetWaitFrame());
    mTweens.push_back(std::move(tween));
    return *mTweens.back();
}

std::unique_ptr<TweenState> TweenRunner::Release(TweenState& tween) {
    for (auto& slot : mTweens) {
        if (slot.get() == &tween) {
            // Moving out leaves a null slot instead of shortening the list, so the indices of a
            // walk in progress stay right.
            return std::move(slot);
        }
    }
    return nullptr;
}

int TweenRunner::KillTarget(const GameObject& target, bool complete) {
    int killed = 0;
    // Completion callbacks may add tweens and make the vector reallocate, so the walk goes by
    // index and reads the size anew.
    for (std::size_t i = 0; i < mTweens.size(); ++i) {
        TweenState* tween = mTweens[i].get();
        if (tween && !tween->IsKilled() && tween->HasTarget(target)) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenRunner::KillAll(bool complete) {
    for (std::size_t i = 0; i < mTweens.size(); ++i) {
        if (TweenState* tween = mTweens[i].get()) {
            tween->Kill(complete);
        }
    }
}

bool TweenRunner::IsTweening(const GameObject& target) const {
    return std::any_of(mTweens.begin(), mTweens.end(), [&target](const auto& tween) {
        return tween && !tween->IsKilled() && tween->HasTarget(target) && tween->IsPlaying();
    });
}

int TweenRunner::GetActiveCount() const {
    // Paused tweens, and completed ones kept without auto-kill, count too.
    return static_cast<int>(std::count_if(mTweens.begin(), mTweens.end(), [](const auto& tween) {
        return tween && !tween->IsKilled() && !tween->IsTargetLost();
    }));
}

void TweenRunner::LateUpdate() {
    const FrameClock& clock = detail::CurrentEngine().GetClock();
    const std::int64_t frame = clock.GetFrameCount();
    const double unscaledDelta = clock.GetStep();
    const double scaledDelta = unscaledDelta * clock.GetTimeScale();
    // The count is taken once, so tweens that callbacks add during the walk are left for a later
    // one.
    const std::size_t count = mTweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState* tween = mTweens[i].get();
        if (tween && tween->GetCreatedFrame() < frame) {
            tween->Advance(scaledDelta, unscaledDelta);
        }
    }
    Sweep();
}

void TweenRunner::OnDestroy() {
    // Engine teardown: tweens die without completing.
    mTweens.clear();
}

void TweenRunner::Sweep() {
    std::erase_if(mTweens, [](const auto& tween) { return !tween || tween->IsKilled(); });
}

}  // namespace engine
