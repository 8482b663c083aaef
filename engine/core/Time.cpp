/*
 * Reads engine time from the clock in sClock; while that is null, times and the frame count are
 * zero and the scale is one.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"

namespace engine {

float Time::DeltaTime() {
    return sClock ? sClock->GetDeltaTime() : 0.0f;
}

float Time::UnscaledDeltaTime() {
    return sClock ? static_cast<float>(sClock->GetStep()) : 0.0f;
}

double Time::RealtimeSinceStartup() {
    return sClock ? sClock->GetRealTime() : 0.0;
}

std::int64_t Time::FrameCount() {
    return sClock ? sClock->GetFrameCount() : 0;
}

float Time::TimeScale() {
    return sClock ? sClock->GetTimeScale() : 1.0f;
}

void Time::SetTimeScale(float scale) {
    // Asks the engine for its clock because sClock gives read-only access.
    detail::CurrentEngine().GetClock().SetTimeScale(scale);
}

}  // namespace engine
