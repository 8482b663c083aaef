#include "battle/EffectStepScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

EffectStepScheduler::InputHold::InputHold(EffectStepScheduler* scheduler)
    : mScheduler(scheduler), mWasHolding(scheduler && scheduler->mSchedulingHeld) {
    if (mScheduler) {
        mScheduler->mSchedulingHeld = true;
    }
}

EffectStepScheduler::InputHold::~InputHold() {
    if (mScheduler) {
        mScheduler->mSchedulingHeld = mWasHolding;
    }
}

void EffectStepScheduler::Schedule(float delaySeconds, std::function<void()>&& step) {
    if (!step) {
        return;
    }
    const double due = Now() + std::max(delaySeconds, 0.0f);
    // The wake follows the first step, and a hold stops the waiting calls from asking for the next frame;
    // a running Update sets it as it ends.
    const bool wakeChanges =
        !mRunning && (mSteps.empty() || due < mSteps.front().dueTime || CanRunReleaseCalls());
    // After every step due no later: those were scheduled earlier. Most steps are the last to end.
    if (mSteps.empty() || !(due < mSteps.back().dueTime)) {
        mSteps.emplace_back(due, mSchedulingHeld, std::move(step));
    } else {
        const auto place =
            std::upper_bound(mSteps.begin(), mSteps.end(), due,
                             [](double time, const Step& later) { return time < later.dueTime; });
        mSteps.emplace(place, due, mSchedulingHeld, std::move(step));
    }
    if (mSchedulingHeld) {
        ++mHoldingCount;
    }
    if (wakeChanges) {
        RefreshFrameWake();
    }
}

double EffectStepScheduler::Now() const {
    return mRunning ? mRunningTime : engine::Time::GameTime();
}

void EffectStepScheduler::WhenInputReleased(std::function<void()> call) {
    if (!call) {
        return;
    }
    if (!IsHoldingInput()) {
        call();
        return;
    }
    mReleaseCalls.push_back(std::move(call));
}

void EffectStepScheduler::Clear() {
    mSteps.clear();
    mHoldingCount = 0;
    mReleaseCalls.clear();
    RefreshFrameWake();
}

void EffectStepScheduler::Update() {
    // Most frames have nothing pending at all and end here, without the set-up of the work below.
    if (!mSteps.empty() || CanRunReleaseCalls()) {
        RunPending();
    }
}

void EffectStepScheduler::RunPending() {
    const double now = engine::Time::GameTime();
    const double dueBy = now + 1e-9;
    // Seldom more than one step waits: a plain walk, not a search set up for long lists.
    auto firstLater = mSteps.begin();
    while (firstLater != mSteps.end() && !(firstLater->dueTime > dueBy)) {
        ++firstLater;
    }
    if (firstLater == mSteps.begin() && !CanRunReleaseCalls()) {
        return;  // nothing changed since the wake was last set
    }
    RunningUpdate running(*this, now);
    if (firstLater != mSteps.begin()) {
        // Taken out first: a step may schedule more steps, which wait for a later frame. When every step is
        // due, as is usual, the two lists trade places and keep their room.
        if (firstLater == mSteps.end()) {
            mDue.swap(mSteps);
        } else {
            mDue.assign(std::make_move_iterator(mSteps.begin()), std::make_move_iterator(firstLater));
            mSteps.erase(mSteps.begin(), firstLater);
        }
        for (Step& step : mDue) {
            // A holding step counts until it has run.
            running.HoldFor(step.holdsInput);
            // One failing step must not take the later ones of this frame with it.
            try {
                step.run();
            } catch (std::exception& error) {
                engine::Debug::LogException(error, &GetGameObject());
            }
            if (step.holdsInput && mHoldingCount > 0) {
                --mHoldingCount;
            }
        }
        running.HoldFor(false);
        mDue.clear();
    }
    if (CanRunReleaseCalls()) {
        RunReleaseCalls();
    }
    RefreshFrameWake();
}

bool EffectStepScheduler::CanRunReleaseCalls() const {
    return !IsHoldingInput() && !mReleaseCalls.empty();
}

void EffectStepScheduler::RunReleaseCalls() {
    // A call may hold input again and wait anew. The two lists trade places and keep their room.
    mRunningReleaseCalls.swap(mReleaseCalls);
    for (auto& call : mRunningReleaseCalls) {
        call();
    }
    mRunningReleaseCalls.clear();
}

void EffectStepScheduler::RefreshFrameWake() {
    if (CanRunReleaseCalls()) {
        SetFrameWake(engine::FrameWake::NextFrame());
    } else if (mSteps.empty()) {
        SetFrameWake(engine::FrameWake::Never());
    } else {
        SetFrameWake(engine::FrameWake::AtGameTime(mSteps.front().dueTime));
    }
}
