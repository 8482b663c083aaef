#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/EngineOptions.h"
#include "engine/core/FrameClock.h"
#include "engine/core/InputState.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/WakeChanges.h"

namespace engine {

class ResourceStore;
struct ApplicationState;

// SkipIdleFrames runs unpaced and passes over frames in which nothing can happen: the clock advances as the
// steps would have advanced it, straight to the frame of the earliest wake. It bounds a run by frames or
// seconds; a run until quit, and any run with a platform host, steps every frame.
enum class Pacing { AsFastAsPossible, WallClock, SkipIdleFrames };

// The frame host. One engine exists at a time; destroying it destroys every object (OnDestroy delivered) and
// leaves nothing behind for the next one.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Inline: routines, waits and the time read it on every call.
    static Engine* Current() { return sCurrent; }
    // The window backend; null for a headless engine.
    const PlatformHost* GetHost() const { return mHost.get(); }

    // One frame: pending loads and Starts, Update, routines, invokes, LateUpdate, OnGUI, destroys, time.
    void Step();
    // These return the number of frames run; they stop early when the application quits. Inline for the
    // usual call of a skipping run, whose frames all come before the wake last planned.
    std::int64_t RunFrames(std::int64_t frames, Pacing pacing = Pacing::AsFastAsPossible) {
        if (pacing == Pacing::SkipIdleFrames && AreNextFramesIdle(frames)) {
            PassOverIdleFrames(frames);
            return frames;
        }
        return RunFramesWithSteps(frames, pacing);
    }
    std::int64_t RunSeconds(double seconds, Pacing pacing = Pacing::AsFastAsPossible);
    std::int64_t RunUntilQuit(Pacing pacing = Pacing::WallClock);
    // Paced steps until done() holds (true) or the wall-clock timeout passes (false).
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

    // How far behind its wall-clock slot the running paced step started (zero when steps are not paced); a
    // host skips presents while it is a step or more behind, so that play keeps wall time.
    std::chrono::steady_clock::duration GetStepLateness() const { return mStepLateness; }

    // Delivered by the host when the application goes to or comes back from the background.
    void SetPaused(bool paused);
    // Delivers OnApplicationQuit once, if a quit was not already delivered; called before the process ends.
    void Shutdown();
    bool HasQuit() const;

    SceneRegistry& GetRegistry() { return mRegistry; }
    RoutineScheduler& GetRoutines() { return mRoutines; }
    InvokeScheduler& GetInvokes() { return mInvokes; }
    FrameClock& GetClock() { return mClock; }
    InputState& GetInput() { return mInput; }
    SceneLoader& GetScenes() { return mScenes; }
    ResourceStore& GetResources() { return *mResources; }
    ApplicationState& GetApplication() { return *mApplication; }

private:
    // Step, made for an engine with a host and for one without: the skipping run, which never has one, does
    // not ask in every frame. Out of line, so that the run around it stays small.
    template <bool kHosted>
    [[gnu::noinline]] void StepFrame();
    std::chrono::steady_clock::time_point FirstStepTime(Pacing pacing) const;
    bool StepPaced(std::chrono::steady_clock::time_point& nextStep, Pacing pacing);
    std::int64_t RunFramesWithSteps(std::int64_t frames, Pacing pacing);
    // Out of line: the skipping run, which most calls make, then saves fewer registers.
    [[gnu::noinline]] std::int64_t RunSteppingEveryFrame(std::int64_t frames, Pacing pacing);
    // A quit, a scene load or injected input for the next frame to take up, which no plan foresees. Each
    // counts as a wake change, so a plan made without any stays current only while none comes.
    bool HasWorkBeforeNextFrame() const;
    // Whether the idle frames last planned still stand: nothing that could bring a wake sooner (or work for
    // the next frame) has happened.
    bool IsIdlePlanCurrent() const;
    bool IsIdlePlanUnchanged() const { return mIdlePlanChanges == WakeChanges::GetCount(); }
    // Whether the plan stands and the next frames, one or more, all come before its wake. A quit, which ends
    // every run, drops the plan as it is delivered.
    bool AreNextFramesIdle(std::int64_t frames) const {
        return frames > 0 && IsIdlePlanUnchanged() && mIdleUntilFrame - mClock.GetFrameCount() >= frames &&
               !mRoutines.IsStateWaitReady();
    }
    void PassOverIdleFrames(std::int64_t frames) {
        mClock.AdvanceFrames(frames);
        mInput.BeginFrame();  // what the last stepped frame delivered is over
    }
    // Gathers every wake and plans the idle frames ahead; false when the next frame has work. Inline into the
    // skipping run, its only caller, which plans after nearly every frame it steps.
    [[gnu::always_inline]] inline bool PlanIdleFrames();
    void DeliverQuit();

    // Held first so that it is released last: subsystems may still reach Current() while they shut down.
    class CurrentClaim {
    public:
        explicit CurrentClaim(Engine& engine);
        ~CurrentClaim();
        CurrentClaim(const CurrentClaim&) = delete;
        CurrentClaim& operator=(const CurrentClaim&) = delete;
    };

    static inline Engine* sCurrent = nullptr;

    CurrentClaim mClaim;
    std::unique_ptr<PlatformHost> mHost;
    // The parts every frame passes over are held in place, so that a frame reaches them without a load.
    FrameClock mClock;
    InputState mInput;
    std::unique_ptr<ApplicationState> mApplication;
    std::unique_ptr<ResourceStore> mResources;
    RoutineScheduler mRoutines;
    InvokeScheduler mInvokes;
    SceneRegistry mRegistry;
    SceneLoader mScenes;
    bool mQuitDelivered = false;
    std::chrono::steady_clock::duration mStepLateness{};
    // When the next wall-clock step is due, kept from one run to the next.
    std::chrono::steady_clock::time_point mNextWallClockStep{};
    // The frames before mIdleUntilFrame are idle while WakeChanges stays at mIdlePlanChanges; the frame at
    // it is due when mIdleUntilIsDue, else only the plan's horizon. With no plan the count is one WakeChanges
    // never comes to.
    static constexpr std::uint64_t kNoIdlePlan = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t mIdlePlanChanges = kNoIdlePlan;
    std::int64_t mIdleUntilFrame = 0;
    bool mIdleUntilIsDue = false;
};

namespace detail {
[[noreturn]] void ThrowNoEngine();

// The running engine; throws std::logic_error when there is none (a scene call outside a run is a bug).
inline Engine& CurrentEngine() {
    Engine* engine = Engine::Current();
    if (!engine) {
        ThrowNoEngine();
    }
    return *engine;
}
}  // namespace detail

}  // namespace engine
