#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

// Runs the deferred steps of the effect handlers on the engine clock (scaled game time), in the order their
// delays end; steps that end together run in the order they were scheduled. A step scheduled by a running
// step waits at least until the next frame. Steps die with the scheduler's object.
//
// Steps scheduled while an InputHold is open, and every step those schedule in turn, hold the battle's
// input: a card's effects are over only once the last of them has run.
class EffectStepScheduler : public engine::Behaviour {
public:
    // Marks the steps scheduled during its lifetime as holding input. A null scheduler holds nothing.
    class InputHold {
    public:
        explicit InputHold(EffectStepScheduler* scheduler);
        ~InputHold();
        InputHold(const InputHold&) = delete;
        InputHold& operator=(const InputHold&) = delete;

    private:
        EffectStepScheduler* mScheduler;
        bool mWasHolding;
    };

    // Taken by reference to a temporary: the battle hands on the steps it is given, without one more move.
    void Schedule(float delaySeconds, std::function<void()>&& step);
    std::size_t GetPendingCount() const { return mSteps.size(); }
    bool IsHoldingInput() const { return mHoldingCount > 0; }
    // Calls back once no step holds input: at once when none does, otherwise right after the last one ran.
    void WhenInputReleased(std::function<void()> call);
    // Drops every pending step and waiting call: the battle they belong to is over.
    void Clear();

    // Nothing pending yet: no frame is asked for until a step is scheduled.
    void Awake() override { RefreshFrameWake(); }
    void Update() override;

private:
    struct Step {
        Step(double due, bool holding, std::function<void()>&& step)
            : dueTime(due), holdsInput(holding), run(std::move(step)) {}

        double dueTime;
        bool holdsInput;
        std::function<void()> run;
    };

    // Marks the steps and waiting calls of an Update as running at that frame's game time, until it ends,
    // and gives the hold back as it was before the steps, however they end.
    class RunningUpdate {
    public:
        RunningUpdate(EffectStepScheduler& scheduler, double gameTime)
            : mScheduler(scheduler), mHeldBefore(scheduler.mSchedulingHeld) {
            mScheduler.mRunning = true;
            mScheduler.mRunningTime = gameTime;
        }
        ~RunningUpdate() {
            mScheduler.mRunning = false;
            mScheduler.mSchedulingHeld = mHeldBefore;
        }
        RunningUpdate(const RunningUpdate&) = delete;
        RunningUpdate& operator=(const RunningUpdate&) = delete;

        // A holding step passes its hold on to the steps it schedules.
        void HoldFor(bool stepHoldsInput) { mScheduler.mSchedulingHeld = mHeldBefore || stepHoldsInput; }

    private:
        EffectStepScheduler& mScheduler;
        bool mHeldBefore;
    };

    // The steps that are due, then the calls waiting for input, then the next wake. Kept out of line:
    // Update runs on every frame.
    [[gnu::noinline]] void RunPending();
    // The game time a step's delay counts from: the running Update's frame, read once for all its steps.
    double Now() const;
    bool CanRunReleaseCalls() const;
    // Only once CanRunReleaseCalls.
    void RunReleaseCalls();
    // Tells the frame host when Update next has work.
    void RefreshFrameWake();

    // Ordered by due time, then by scheduling order.
    std::vector<Step> mSteps;
    // The steps of the running Update, kept for its buffer.
    std::vector<Step> mDue;
    std::size_t mHoldingCount = 0;
    // Set while an InputHold is open or a holding step runs.
    bool mSchedulingHeld = false;
    // Set while Update runs steps or waiting calls, at the game time of its frame: the wake is set once, as
    // it ends.
    bool mRunning = false;
    double mRunningTime = 0;
    std::vector<std::function<void()>> mReleaseCalls;
    std::vector<std::function<void()>> mRunningReleaseCalls;
};
