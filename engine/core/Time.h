#pragma once

#include <cstdint>

namespace engine {

// The engine clock. Frames advance in fixed steps, so headless, paced and replayed runs share one timeline:
// real time is the step count times the step, never the wall clock.
class Time {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    static float DeltaTime();          // the step times the time scale
    static float UnscaledDeltaTime();  // the step
    static double GameTime();          // scaled seconds since start-up
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
