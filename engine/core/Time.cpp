#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"

namespace engine {
namespace {

// Time reads as zero while no engine runs, so game code can be constructed outside a run.
const FrameClock* Clock() {
    Engine* engine = Engine::Current();
    return engine ? &engine->GetClock() : nullptr;
}

}  // namespace

float Time::DeltaTime() {
    return Clock() ? Clock()->GetDeltaTime() : 0.0f;
}

float Time::UnscaledDeltaTime() {
    return Clock() ? static_cast<float>(Clock()->GetStep()) : 0.0f;
}

double Time::RealtimeSinceStartup() {
    return Clock() ? Clock()->GetRealTime() : 0.0;
}

std::int64_t Time::FrameCount() {
    return Clock() ? Clock()->GetFrameCount() : 0;
}

float Time::TimeScale() {
    return Clock() ? Clock()->GetTimeScale() : 1.0f;
}

void Time::SetTimeScale(float scale) {
    detail::CurrentEngine().GetClock().SetTimeScale(scale);
}

}  // namespace engine
