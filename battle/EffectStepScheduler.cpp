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

void EffectStepScheduler::Schedule(float delaySeconds, std::function<void()> step) {
    if (!step) {
        return;
    }
    const double due = engine::Time::GameTime() + std::max(delaySeconds, 0.0f);
    mSteps.push_back({due, mNextOrder++, mSchedulingHeld, std::move(step)});
    if (mSchedulingHeld) {
        ++mHoldingCount;
    }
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
}

void EffectStepScheduler::Update() {
    const double now = engine::Time::GameTime();
    // Taken out first: a step may schedule more steps, which wait for a later frame.
    std::vector<Step> due;
    auto firstLater = std::stable_partition(mSteps.begin(), mSteps.end(),
                                            [now](const Step& step) { return step.dueTime <= now + 1e-9; });
    due.assign(std::make_move_iterator(mSteps.begin()), std::make_move_iterator(firstLater));
    mSteps.erase(mSteps.begin(), firstLater);
    std::stable_sort(due.begin(), due.end(), [](const Step& a, const Step& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.order < b.order;
    });
    for (Step& step : due) {
        // A holding step passes its hold on to the steps it schedules; it counts until it has run.
        const InputHold inherited(step.holdsInput ? this : nullptr);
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
    RunReleaseCalls();
}

void EffectStepScheduler::RunReleaseCalls() {
    if (IsHoldingInput() || mReleaseCalls.empty()) {
        return;
    }
    // A call may hold input again and wait anew.
    std::vector<std::function<void()>> calls = std::move(mReleaseCalls);
    mReleaseCalls.clear();
    for (auto& call : calls) {
        call();
    }
}
