#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/ApplicationState.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameWake.h"
#include "engine/core/InputState.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/core/Random.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/WakeChanges.h"

#ifndef CLIENT_VERSION
#define CLIENT_VERSION "0.0.0"
#endif

namespace engine {
namespace {

const auto kStepDuration = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(Time::kFixedStep));

// Only paced runs read the wall clock: an unpaced run's steps cost less than reading it.
std::unique_ptr<ApplicationState> MakeApplicationState(const EngineOptions& options) {
    auto state = std::make_unique<ApplicationState>();
    state->persistentDataPath = ResolvePersistentDataPath(options.dataDir);
    std::error_code error;
    // The folder holds the player's session and settings: only its owner may enter it.
    if (std::filesystem::create_directories(state->persistentDataPath, error)) {
        std::filesystem::permissions(state->persistentDataPath, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    if (error) {
        Debug::LogError("engine: cannot create the data folder " + state->persistentDataPath.string() + ": " +
                        error.message());
    }
    state->version = CLIENT_VERSION;
    state->systemLanguage = SystemLanguageFromLocale(std::getenv("LANG"));
    state->clock = std::make_unique<SystemClock>();
    return state;
}

}  // namespace

Engine::CurrentClaim::CurrentClaim(Engine& engine) {
    if (sCurrent) {
        throw std::logic_error("only one Engine may exist at a time");
    }
    sCurrent = &engine;
    Time::sClock = &engine.mClock;
}

Engine::CurrentClaim::~CurrentClaim() {
    Time::sClock = nullptr;
    sCurrent = nullptr;
}

Engine::Engine(EngineOptions options)
    : mClaim(*this),
      mHost(std::move(options.host)),
      mClock(Time::kFixedStep),
      mApplication(MakeApplicationState(options)),
      mResources(std::make_unique<ResourceStore>(options.resourcesDir)),
      mRoutines(mClock),
      mInvokes(mClock),
      mRegistry(mClock, mRoutines, mInvokes),
      mScenes(mRegistry) {
    Random::InitState(options.randomSeed ? *options.randomSeed : std::random_device{}());
}

Engine::~Engine() {
    mRegistry.DestroyAll();
    mRoutines.StopEverything();
    Debug::FlushRepeatedLines();
}

namespace detail {
void ThrowNoEngine() {
    throw std::logic_error("no engine is running");
}
}  // namespace detail

void Engine::Step() {
    if (mHost) {
        StepFrame<true>();
    } else {
        StepFrame<false>();
    }
}

template <bool kHosted>
void Engine::StepFrame() {
    if constexpr (kHosted) {
        if (!mHost->BeginFrame()) {
            mApplication->quitRequested = true;
        }
    }
    mClock.BeginFrame();
    mInput.BeginFrame();
    mScenes.ProcessRequests();
    mRegistry.RunStarts();
    mRegistry.RunUpdates();
    mRoutines.ResumeReady();
    mInvokes.RunDue();
    mRegistry.RunLatePasses();
    if constexpr (kHosted) {
        mHost->EndFrame();
    }
    if (mApplication->quitRequested) {
        DeliverQuit();
    }
    mClock.Advance();
    // Noted as the frame ends, so that inside it the wakes gathered before it still stand until something
    // changes them.
    WakeChanges::Note();  // a frame's code may change any wake
}

std::chrono::steady_clock::time_point Engine::FirstStepTime(Pacing pacing) const {
    if (pacing != Pacing::WallClock) {
        return {};
    }
    // A run right after another keeps its pace: the step the last one made due waits for its time, so that
    // many short runs do not step ahead of the wall. After a longer break the run starts at once, with no
    // catching up.
    return std::max(std::chrono::steady_clock::now(), mNextWallClockStep);
}

bool Engine::StepPaced(std::chrono::steady_clock::time_point& nextStep, Pacing pacing) {
    if (pacing == Pacing::WallClock) {
        std::this_thread::sleep_until(nextStep);
        mStepLateness =
            std::max(std::chrono::steady_clock::now() - nextStep, std::chrono::steady_clock::duration{});
        nextStep += kStepDuration;
        mNextWallClockStep = nextStep;
    }
    Step();
    mStepLateness = {};
    return !mQuitDelivered;
}

bool Engine::HasWorkBeforeNextFrame() const {
    return mApplication->quitRequested || mScenes.HasRequests() || mInput.HasPendingInput();
}

bool Engine::IsIdlePlanCurrent() const {
    if (!IsIdlePlanUnchanged()) {
        return false;
    }
    const std::int64_t frame = mClock.GetFrameCount();
    return (frame < mIdleUntilFrame || (frame == mIdleUntilFrame && mIdleUntilIsDue)) &&
           !mRoutines.IsStateWaitReady();
}

bool Engine::PlanIdleFrames() {
    // A plan that reaches its horizon without a wake is made anew: most wakes are a few seconds away, and a
    // nearer horizon is a shorter search.
    constexpr std::int64_t kHorizonFrames = 1024;
    const std::uint64_t changes = WakeChanges::GetCount();
    EarliestWake wakes;
    mRegistry.AddWakes(wakes);
    if (!wakes.NeedsNextFrame()) {
        mRoutines.AddWakes(wakes);
    }
    if (!wakes.NeedsNextFrame()) {
        mInvokes.AddWakes(wakes);
    }
    if (wakes.NeedsNextFrame()) {
        mIdlePlanChanges = kNoIdlePlan;
        return false;
    }
    // Counted over the clock's own sums, so that the planned frames are those stepping would find idle.
    const std::int64_t idle = mClock.CountFramesBeforeWake(kHorizonFrames, wakes);
    mIdlePlanChanges = changes;
    mIdleUntilFrame = mClock.GetFrameCount() + idle;
    mIdleUntilIsDue = idle < kHorizonFrames;
    return true;
}

std::int64_t Engine::RunFramesWithSteps(std::int64_t frames, Pacing pacing) {
    if (pacing != Pacing::SkipIdleFrames || mHost) {
        // A platform host presents every frame, so a skipping run with one steps them all, unpaced.
        return RunSteppingEveryFrame(frames, pacing);
    }
    // The frames with work are stepped and the clock advances over the idle ones between. Only the plan the
    // run starts with can still stand: every frame stepped is a wake change, and the plan passed over to
    // its horizon is made anew.
    std::int64_t run = 0;
    bool planCurrent = IsIdlePlanCurrent();
    while (run < frames && !mQuitDelivered) {
        if (std::exchange(planCurrent, false) || (!HasWorkBeforeNextFrame() && PlanIdleFrames())) {
            const std::int64_t idle = std::min(frames - run, mIdleUntilFrame - mClock.GetFrameCount());
            if (idle > 0) {
                PassOverIdleFrames(idle);
                run += idle;
                // Short of the run's end the clock is at the planned frame: a wake is due there, or the plan
                // reached its horizon and is made anew.
                if (run == frames || !mIdleUntilIsDue) {
                    continue;
                }
            }
        }
        StepFrame<false>();
        ++run;
    }
    return run;
}

std::int64_t Engine::RunSteppingEveryFrame(std::int64_t frames, Pacing pacing) {
    auto nextStep = FirstStepTime(pacing);
    std::int64_t run = 0;
    while (run < frames && !mQuitDelivered) {
        StepPaced(nextStep, pacing);
        ++run;
    }
    return run;
}

std::int64_t Engine::RunSeconds(double seconds, Pacing pacing) {
    const auto frames = static_cast<std::int64_t>(std::ceil(seconds / Time::kFixedStep - 1e-9));
    return RunFrames(frames, pacing);
}

std::int64_t Engine::RunUntilQuit(Pacing pacing) {
    return RunSteppingEveryFrame(std::numeric_limits<std::int64_t>::max(), pacing);
}

bool Engine::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto nextStep = FirstStepTime(Pacing::WallClock);
    while (!done()) {
        if (mQuitDelivered || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        StepPaced(nextStep, Pacing::WallClock);
    }
    return true;
}

void Engine::SetPaused(bool paused) {
    if (mApplication->paused == paused) {
        return;
    }
    mApplication->paused = paused;
    mRegistry.DeliverPause(paused);
}

void Engine::Shutdown() {
    mApplication->quitRequested = true;
    DeliverQuit();
}

bool Engine::HasQuit() const {
    return mQuitDelivered;
}

void Engine::DeliverQuit() {
    if (!mQuitDelivered) {
        mQuitDelivered = true;
        mIdlePlanChanges = kNoIdlePlan;  // no run steps or skips a frame after it
        mRegistry.DeliverQuit();
    }
}

}  // namespace engine
