#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

// Runs the deferred steps of the effect handlers on the engine clock (scaled game time), in the order their
// delays end; steps that end together run in the order they were scheduled. A step scheduled by a running
// step waits at least until the next frame. Steps die with the scheduler's object.
class EffectStepScheduler : public engine::Behaviour {
public:
    void Schedule(float delaySeconds, std::function<void()> step);
    std::size_t GetPendingCount() const { return mSteps.size(); }
    // Drops every pending step: the battle they belong to is over.
    void Clear() { mSteps.clear(); }

    void Update() override;

private:
    struct Step {
        double dueTime = 0;
        std::uint64_t order = 0;
        std::function<void()> run;
    };

    std::vector<Step> mSteps;
    std::uint64_t mNextOrder = 0;
};
