#pragma once

#include <cstdint>

#include "engine/core/FrameClock.h"

namespace engine {

// The engine clock. Frames advance in fixed steps, so headless, paced and replayed runs share one timeline:
// real time is the step count times the step, never the wall clock.
class Time {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    static float DeltaTime();          // the step times the time scale
    static float UnscaledDeltaTime();  // the step
    // Scaled seconds since start-up. Inline: the effect clock reads it for every step it schedules outside
    // a frame's steps and in every frame a step waits.
    static double GameTime() { return sClock ? sClock->GetGameTime() : 0.0; }
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

private:
    friend class Engine;

    // The clock of the engine that holds the current claim; time reads as zero while no engine runs.
    static inline const FrameClock* sClock = nullptr;
};

}  // namespace engine
