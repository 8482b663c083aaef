#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/FrameWake.h"
#include "engine/core/Routine.h"
#include "engine/core/WakeChanges.h"

namespace engine {

// A component with the per-frame callbacks, routines, timed invokes and named messages.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    Behaviour* AsBehaviour() override { return this; }
    const Behaviour* AsBehaviour() const override { return this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
    virtual void OnApplicationQuit() {}

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy, with OnEnable delivered.
    bool IsActiveAndEnabled() const { return mActiveAndEnabled; }

    // When the per-frame callbacks next have work: every frame unless the behaviour says otherwise. A host
    // that skips idle frames passes over the frames before it, and its frames stepped for other work pass
    // over the updates too while every such wake is a scaled time still to come and nothing has changed
    // since the wakes were gathered (input and a quit count as changes). With a wake on the real clock or on
    // state the callbacks run in every frame that is stepped.
    void SetFrameWake(FrameWake wake) {
        mFrameWake = wake;
        WakeChanges::Note();
    }
    FrameWake GetFrameWake() const { return mFrameWake; }

    // Whether a routine started now would run: the behaviour lives and its object is active.
    bool CanStartCoroutine() const;
    // Runs the routine up to its first wait; an error and an empty handle when the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Calls the message registered under name after the delay in scaled seconds, and then every rate seconds.
    void Invoke(std::string_view name, float delaySeconds);
    void InvokeRepeating(std::string_view name, float delaySeconds, float repeatRateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Receivers of SendMessage, BroadcastMessage, Invoke and animation events. Registering a name again
    // replaces the earlier receiver.
    void RegisterMessage(std::string name, std::function<void()> handler);
    void RegisterMessage(std::string name, std::function<void(int)> handler);
    bool HasMessage(std::string_view name) const;
    // Calls the receiver when one exists (exceptions are logged); false when none is registered.
    bool CallMessage(std::string_view name, int argument = 0);

private:
    friend class SceneRegistry;

    bool mEnabled = true;
    bool mAwakeDeferred = false;  // built inside a template or scene builder: woken when the build ends
    bool mAwoken = false;
    bool mActiveAndEnabled = false;
    bool mStarted = false;
    bool mStartQueued = false;
    FrameHooks mFrameHooks;
    FrameWake mFrameWake = FrameWake::NextFrame();
    std::vector<std::pair<std::string, std::function<void(int)>>> mMessages;
};

}  // namespace engine
