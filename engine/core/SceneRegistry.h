#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/FrameWake.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallObjectPool.h"
#include "engine/core/WakeChanges.h"

namespace engine {

class Component;
class GameObject;
class InvokeScheduler;
class RoutineScheduler;
class Transform;

// Owns every scene object and drives the behaviour lifecycle. Per-frame lists are walked by index over the
// count at the start of the pass, so objects created during a pass are safe and join on the next frame;
// destruction only happens at the end of the frame (or between frames), never inside a pass.
class SceneRegistry {
public:
    SceneRegistry(const FrameClock& clock, RoutineScheduler& routines, InvokeScheduler& invokes);
    ~SceneRegistry();
    SceneRegistry(const SceneRegistry&) = delete;
    SceneRegistry& operator=(const SceneRegistry&) = delete;

    // The name is taken over: every object made passes its own down.
    GameObject& CreateObject(std::string&& name, GameObject* parent);
    void OnComponentAttached(GameObject& object, Component& component, FrameHooks hooks);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Behaviour& behaviour, bool enabled);
    void SetParent(Transform& child, Transform* parent);

    // While a build is open, Awake and OnEnable of new behaviours wait until the outermost build closes, so
    // a builder can wire its objects before any of them wakes.
    class BuildScope {
    public:
        explicit BuildScope(SceneRegistry& registry) : mRegistry(registry) { ++mRegistry.mBuildDepth; }
        ~BuildScope() { mRegistry.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        SceneRegistry& mRegistry;
    };

    void RequestDestroy(GameObject& object, float delaySeconds);
    void RequestDestroy(Component& component, float delaySeconds);
    void DestroyAllExceptPersistent();
    void DestroyAll();

    // The passes test inline whether there is anything to call: most frames have no start to run and few
    // behaviours with a late update or a GUI.
    void RunStarts() {
        if (!mPendingStarts.empty()) {
            StartPending();
        }
    }
    // A frame stepped for other work passes over the updates while every behaviour with frame callbacks
    // sleeps past it, as its frame wake says, and nothing has changed since the wakes were gathered: stepping
    // every frame would find them with nothing to do, as in the idle frames that are passed over.
    void RunUpdates() {
        if (!mUpdaters.empty() && !AreFrameCallersAsleep()) {
            CallUpdates();
        }
    }
    // LateUpdate, OnGUI and the destroys due, behind one test: a frame with no behaviour that has a late
    // update or a GUI, and nothing to destroy, passes over all three.
    void RunLatePasses() {
        if (mHasLatePasses) {
            RunLateUpdates();
            RunGUI();
            FlushDestroys();
        }
    }
    void DeliverPause(bool paused);
    void DeliverQuit();
    // Adds what the coming frame's starts, callbacks and destroys wait for, and keeps the callbacks' earliest
    // wake for the frames stepped before anything changes. Inline: every plan asks it, and a battle has one
    // or two behaviours with frame callbacks, each waiting for a scaled time or for nothing.
    void AddWakes(EarliestWake& wakes) {
        if (!mPendingStarts.empty() || !mPendingDestroys.empty()) {
            wakes.AddNextFrame();
            mCallersAsleepBefore = -std::numeric_limits<double>::infinity();
            return;
        }
        // Only a scaled time is kept: with a wake on the real clock or on state the callbacks run in every
        // frame that is stepped.
        bool onlyScaled = true;
        for (const Behaviour* behaviour : mFrameCallers) {
            if (behaviour->mStarted && behaviour->mActiveAndEnabled) {
                const FrameWake& wake = behaviour->mFrameWake;
                if (wake.GetKind() == FrameWake::Kind::GameTime) {
                    wakes.Add(wake);
                } else if (wake.GetKind() != FrameWake::Kind::Never) {
                    onlyScaled = false;
                    wakes.Add(wake);
                    if (wakes.NeedsNextFrame()) {
                        mCallersAsleepBefore = -std::numeric_limits<double>::infinity();
                        return;  // nothing later can make the next frame any sooner
                    }
                }
            }
        }
        // Wakes added before the callbacks' only make them run in more frames.
        mCallersAsleepBefore = onlyScaled ? wakes.GetGameTime() : -std::numeric_limits<double>::infinity();
        mCallersAsleepChanges = WakeChanges::GetCount();
        if (!mDelayedDestroys.empty()) {
            AddDelayedDestroyWakes(wakes);
        }
    }

    GameObject* FindRoot(std::string_view name) const;
    Component* FindFirstActiveComponent(detail::ComponentMatcher matches) const;
    std::size_t GetObjectCount() const { return mObjects.size(); }

private:
    struct DelayedDestroy {
        Ref<Object> target;
        double dueGameTime;
    };

    void AddDelayedDestroyWakes(EarliestWake& wakes) const;
    void RunLateUpdates() {
        if (!mLateUpdaters.empty()) {
            CallLateUpdates();
        }
    }
    void RunGUI() {
        if (!mGUIs.empty()) {
            CallGUIs();
        }
    }
    void FlushDestroys() {
        if (!mDelayedDestroys.empty() || !mPendingDestroys.empty() || mHasDead) {
            RunDestroys();
        }
    }
    // Called wherever the lists the late passes walk may have emptied.
    void RefreshLatePasses() {
        mHasLatePasses = !mLateUpdaters.empty() || !mGUIs.empty() || !mDelayedDestroys.empty() ||
                         !mPendingDestroys.empty();
    }
    // Whether the frame callbacks' earliest wake, as last gathered, is still to come and still stands.
    bool AreFrameCallersAsleep() const {
        return mCallersAsleepChanges == WakeChanges::GetCount() &&
               mClock.GetGameTime() + EarliestWake::kTimeTolerance < mCallersAsleepBefore;
    }
    void StartPending();
    void CallUpdates();
    void CallLateUpdates();
    void CallGUIs();
    void RunDestroys();
    void EndBuild();
    void ProcessDestroyQueue();
    void RefreshActivation(GameObject& object);
    void Activate(Behaviour& behaviour);
    void Deactivate(Behaviour& behaviour);
    void QueueDestroy(Object& target);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Release(Component& component);
    void CollectSubtree(GameObject& object, PooledVector<GameObject*>& out) const;
    void RemoveDead();
    template <class Callback>
    void ForEachRunning(std::vector<Behaviour*>& list, Callback&& callback);

    const FrameClock& mClock;
    RoutineScheduler& mRoutines;
    InvokeScheduler& mInvokes;
    std::vector<std::unique_ptr<GameObject>> mObjects;
    std::vector<Behaviour*> mBehaviours;  // creation order
    // Those with each per-frame callback, in creation order.
    std::vector<Behaviour*> mUpdaters;
    std::vector<Behaviour*> mLateUpdaters;
    std::vector<Behaviour*> mGUIs;
    // Those with any of them, each once: the ones whose frame wakes count.
    std::vector<Behaviour*> mFrameCallers;
    std::vector<Behaviour*> mPendingStarts;
    std::vector<Behaviour*> mDeferredAwakes;
    std::vector<Ref<Object>> mPendingDestroys;
    std::vector<DelayedDestroy> mDelayedDestroys;
    int mBuildDepth = 0;
    bool mHasDead = false;
    // Set as a behaviour with a late update or a GUI comes, or a destroy is asked for; cleared only once
    // the lists are empty again.
    bool mHasLatePasses = false;
    // The scaled time before which every frame callback sleeps, while WakeChanges stays at
    // mCallersAsleepChanges; minus infinity when not known.
    double mCallersAsleepBefore = -std::numeric_limits<double>::infinity();
    std::uint64_t mCallersAsleepChanges = 0;
};

}  // namespace engine
