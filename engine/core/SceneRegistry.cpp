/*
 * Owns the game objects and drives their behaviours from Awake to OnDestroy. Activate and
 * Deactivate decide when OnEnable and OnDisable run, and the per-frame passes walk lists of plain
 * pointers filled as behaviours are attached. Destruction takes steps: requests are queued,
 * ProcessDestroyQueue runs the callbacks and marks the dead, and RemoveDead takes them out of the
 * lists and frees them. Callbacks may create, disable or request the destruction of anything, so
 * state is set before they are called and checked again after.
 */
#include "engine/core/SceneRegistry.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameWake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/WakeChanges.h"

namespace engine {
namespace {

// Game time is a sum of steps; this absorbs its rounding when a delay ends exactly on a step.
constexpr double kTimeTolerance = 1e-9;

// Asks the items themselves, so it must run before they are freed.
template <class T>
void EraseDestroyed(std::vector<T*>& list) {
    std::erase_if(list, [](const T* item) { return item->IsDestroyed(); });
}

}  // namespace

SceneRegistry::SceneRegistry(const FrameClock& clock, RoutineScheduler& routines, InvokeScheduler& invokes)
    : mClock(clock), mRoutines(routines), mInvokes(invokes) {}

// Ending the behaviours calls into mRoutines and mInvokes, so both must outlive the registry.
SceneRegistry::~SceneRegistry() {
    DestroyAll();
}

GameObject& SceneRegistry::CreateObject(std::string&& name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(GameObject::ConstructionKey{}, std::move(name));
    GameObject& created = *object;
    mObjects.push_back(std::move(object));
    if (IsAlive(parent)) {
        Transform& transform = created.GetTransform();
        transform.mParent = &parent->GetTransform();
        parent->GetTransform().mChildren.push_back(&transform);
        // Taken over without RefreshActivation: an object created under an inactive parent begins
        // inactive and no callback reports it.
        created.mActiveInHierarchy = parent->mActiveInHierarchy;
    }
    return created;
}

// Lists a new behaviour under just the per-frame callbacks its hooks name, so each pass visits
// only those that want it. During a build its Awake is put off; otherwise it is activated now if
// its object is active.
void SceneRegistry::OnComponentAttached(GameObject& object, Component& component, FrameHooks hooks) {
    auto* behaviour = component.AsBehaviour();
    if (!behaviour) {
        return;
    }
    mBehaviours.push_back(behaviour);
    behaviour->mFrameHooks = hooks;
    if (hooks.update) {
        mUpdaters.push_back(behaviour);
    }
    if (hooks.lateUpdate) {
        mLateUpdaters.push_back(behaviour);
        mHasLatePasses = true;
    }
    if (hooks.gui) {
        mGUIs.push_back(behaviour);
        mHasLatePasses = true;
    }
    if (hooks.update || hooks.lateUpdate || hooks.gui) {
        mFrameCallers.push_back(behaviour);
    }
    if (mBuildDepth > 0) {
        // Makes Activate return early, even if the builder enables the behaviour or activates its
        // object meanwhile.
        behaviour->mAwakeDeferred = true;
        mDeferredAwakes.push_back(behaviour);
        return;
    }
    if (object.mActiveInHierarchy) {
        Activate(*behaviour);
    }
}

// Only the end of the outermost build runs the deferred awakes, when all its objects are in place:
// at depth 2 the first call leaves 1 and returns.
void SceneRegistry::EndBuild() {
    if (--mBuildDepth > 0) {
        return;
    }
    // Moved out first, since an Awake may open a build of its own and defer more.
    std::vector<Behaviour*> deferred = std::move(mDeferredAwakes);
    mDeferredAwakes.clear();
    // All flags are cleared before the first Awake, so one that activates a later member of the
    // batch takes effect at once; the loop below then finds that work done.
    for (Behaviour* behaviour : deferred) {
        behaviour->mAwakeDeferred = false;
    }
    for (Behaviour* behaviour : deferred) {
        if (!behaviour->IsDestroyed()) {
            Activate(*behaviour);
        }
    }
}

void SceneRegistry::SetActive(GameObject& object, bool active) {
    if (object.mActiveSelf == active) {
        return;
    }
    object.mActiveSelf = active;
    RefreshActivation(object);
}

void SceneRegistry::SetEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.mEnabled == enabled) {
        return;
    }
    behaviour.mEnabled = enabled;
    if (enabled) {
        Activate(behaviour);
    } else {
        // The behaviour's routines go on running; only deactivating the object or destroying stops
        // them.
        Deactivate(behaviour);
    }
}

// A null parent makes the child a root. The new parent must not lie below the child, as the
// recursive walks over children rely on a tree.
void SceneRegistry::SetParent(Transform& child, Transform* parent) {
    child.DetachFromParent();
    if (parent) {
        child.mParent = parent;
        parent->mChildren.push_back(&child);
    }
    RefreshActivation(child.GetGameObject());
}

// An object is active when its own switch and its parent's effective state are both on. An
// unchanged result ends the walk, since nothing below can change either: switching off a child of
// an inactive parent calls nobody.
void SceneRegistry::RefreshActivation(GameObject& object) {
    const GameObject* parent = object.GetParent();
    const bool active = object.mActiveSelf && (!parent || parent->mActiveInHierarchy);
    if (active == object.mActiveInHierarchy) {
        return;
    }
    // Set before the callbacks, because Activate tests it.
    object.mActiveInHierarchy = active;
    // By index: callbacks may add components or children.
    for (std::size_t i = 0; i < object.mComponents.size(); ++i) {
        if (auto* behaviour = object.mComponents[i]->AsBehaviour()) {
            if (active) {
                Activate(*behaviour);
            } else {
                Deactivate(*behaviour);
                // Needed apart from Deactivate, which does nothing for a disabled behaviour whose
                // routines may still run.
                mRoutines.StopAll(*behaviour);
            }
        }
    }
    for (int i = 0; i < object.GetChildCount(); ++i) {
        RefreshActivation(*object.GetChild(i));
    }
}

// Awake runs once, the first time the object is active, even for a disabled behaviour. OnEnable
// follows only if the behaviour is enabled, and Start is queued for StartPending. Once
// mActiveAndEnabled is set, further calls change nothing.
void SceneRegistry::Activate(Behaviour& behaviour) {
    GameObject& object = behaviour.GetGameObject();
    if (behaviour.mAwakeDeferred || behaviour.IsDestroyed() || !object.mActiveInHierarchy) {
        return;
    }
    if (!behaviour.mAwoken) {
        // Set first, so an Awake that switches its object off and on does not run twice.
        behaviour.mAwoken = true;
        RunGuarded(&object, [&] { behaviour.Awake(); });
    }
    // Awake may have disabled the behaviour or deactivated its object.
    if (!behaviour.mEnabled || behaviour.mActiveAndEnabled || !object.mActiveInHierarchy) {
        return;
    }
    // Set before OnEnable, so that a disable from inside it is noticed and gets its OnDisable.
    behaviour.mActiveAndEnabled = true;
    WakeChanges::Note();
    // A behaviour disabled and enabled again before its Start is still in the queue; the flag
    // keeps it from being listed twice.
    if (!behaviour.mStarted && !behaviour.mStartQueued) {
        behaviour.mStartQueued = true;
        mPendingStarts.push_back(&behaviour);
    }
    RunGuarded(&object, [&] { behaviour.OnEnable(); });
}

// The flag pairs the callbacks: OnDisable runs only after an activation, and clearing it first
// keeps a nested call from running it again.
void SceneRegistry::Deactivate(Behaviour& behaviour) {
    if (!behaviour.mActiveAndEnabled) {
        return;
    }
    behaviour.mActiveAndEnabled = false;
    RunGuarded(&behaviour.GetGameObject(), [&] { behaviour.OnDisable(); });
}

void SceneRegistry::RequestDestroy(GameObject& object, float delaySeconds) {
    WakeChanges::Note();
    if (delaySeconds > 0) {
        // Held as a Ref, since the target may be gone before its time. Requested at game time 10,
        // a delay of 2 falls due at 12.
        mDelayedDestroys.push_back({Ref<Object>(&object), mClock.GetGameTime() + delaySeconds});
        mHasLatePasses = true;
    } else {
        QueueDestroy(object);
    }
}

void SceneRegistry::RequestDestroy(Component& component, float delaySeconds) {
    // Code here uses an object's transform without a check, so it may only go together with the
    // object.
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("A Transform cannot be destroyed; destroy its GameObject instead",
                        &component.GetGameObject());
        return;
    }
    WakeChanges::Note();
    if (delaySeconds > 0) {
        mDelayedDestroys.push_back({Ref<Object>(&component), mClock.GetGameTime() + delaySeconds});
        mHasLatePasses = true;
    } else {
        QueueDestroy(component);
    }
}

// Nothing is destroyed yet, so a behaviour can request its own end and finish its callback.
void SceneRegistry::QueueDestroy(Object& target) {
    WakeChanges::Note();
    mPendingDestroys.emplace_back(&target);
    mHasLatePasses = true;
}

void SceneRegistry::RunDestroys() {
    // With the tolerance, a destroy due at 2.0 goes ahead even if the summed steps reached only
    // 1.9999999999.
    const double now = mClock.GetGameTime() + kTimeTolerance;
    std::erase_if(mDelayedDestroys, [&](const DelayedDestroy& delayed) {
        if (!delayed.target) {
            return true;
        }
        if (delayed.dueGameTime > now) {
            return false;
        }
        // Queued, not destroyed on the spot: a callback could add to mDelayedDestroys while
        // erase_if is walking it.
        QueueDestroy(*delayed.target);
        return true;
    });
    ProcessDestroyQueue();
}

void SceneRegistry::ProcessDestroyQueue() {
    // OnDisable and OnDestroy may destroy more; those go in the next batch.
    while (!mPendingDestroys.empty()) {
        std::vector<Ref<Object>> batch = std::move(mPendingDestroys);
        mPendingDestroys.clear();
        for (const Ref<Object>& target : batch) {
            if (Object* object = target.Get()) {
                if (auto* gameObject = object->AsGameObject()) {
                    DestroyNow(*gameObject);
                } else {
                    // RequestDestroy accepts only game objects and components, so what is not the
                    // first must be the second.
                    DestroyNow(static_cast<Component&>(*object));
                }
            }
        }
    }
    // DestroyNow only marks. Memory is freed here, after the last batch, so pointers in use by the
    // callbacks hold until then.
    RemoveDead();
    RefreshLatePasses();
}

void SceneRegistry::CollectSubtree(GameObject& object, PooledVector<GameObject*>& out) const {
    out.push_back(&object);
    // Nothing runs while the tree is read, so its child lists are walked as they are.
    for (const Transform* child : object.GetTransform().mChildren) {
        CollectSubtree(child->GetGameObject(), out);
    }
}

// Ends a whole tree in phases: all its behaviours are disabled, then each OnDestroy runs, and only
// then is anything marked, so an OnDestroy still finds the rest of the tree in place.
void SceneRegistry::DestroyNow(GameObject& object) {
    PooledVector<GameObject*> subtree;
    // Room for the usual tree, one object with its children: a side with its units.
    subtree.reserve(1 + object.GetTransform().mChildren.size());
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree) {
        for (std::size_t i = 0; i < member->mComponents.size(); ++i) {
            if (auto* behaviour = member->mComponents[i]->AsBehaviour()) {
                Deactivate(*behaviour);
                mRoutines.StopAll(*behaviour);
            }
        }
    }
    for (GameObject* member : subtree) {
        for (std::size_t i = 0; i < member->mComponents.size(); ++i) {
            auto* behaviour = member->mComponents[i]->AsBehaviour();
            // A behaviour that never had its Awake gets no OnDestroy either.
            if (behaviour && behaviour->mAwoken && !behaviour->IsDestroyed()) {
                RunGuarded(member, [&] { behaviour->OnDestroy(); });
            }
        }
    }
    // The callbacks may have changed the tree: release what it holds now.
    subtree.clear();
    CollectSubtree(object, subtree);
    // Without this, a surviving parent would keep a pointer to a freed transform.
    object.GetTransform().DetachFromParent();
    for (GameObject* member : subtree) {
        for (const auto& component : member->mComponents) {
            Release(*component);
        }
        member->MarkDestroyed();
    }
    mHasDead = true;
}

void SceneRegistry::DestroyNow(Component& component) {
    if (auto* behaviour = component.AsBehaviour()) {
        Deactivate(*behaviour);
        mRoutines.StopAll(*behaviour);
        if (behaviour->mAwoken) {
            RunGuarded(&component.GetGameObject(), [&] { behaviour->OnDestroy(); });
        }
    }
    Release(component);
    mHasDead = true;
}

// The last step, with no OnDisable or OnDestroy of its own. It stops routines again because those
// callbacks may have started new ones.
void SceneRegistry::Release(Component& component) {
    if (auto* behaviour = component.AsBehaviour()) {
        behaviour->mActiveAndEnabled = false;
        mRoutines.StopAll(*behaviour);
        mInvokes.Cancel(*behaviour);
    }
    component.MarkDestroyed();
}

// The pointer lists are filtered first, while their targets still exist; after that the components
// and then the objects are freed.
void SceneRegistry::RemoveDead() {
    if (!mHasDead) {
        return;
    }
    mHasDead = false;
    EraseDestroyed(mBehaviours);
    EraseDestroyed(mUpdaters);
    EraseDestroyed(mLateUpdaters);
    EraseDestroyed(mGUIs);
    EraseDestroyed(mFrameCallers);
    EraseDestroyed(mPendingStarts);
    EraseDestroyed(mDeferredAwakes);
    for (const auto& object : mObjects) {
        std::erase_if(object->mComponents, [](const auto& component) { return component->IsDestroyed(); });
    }
    std::erase_if(mObjects, [](const auto& object) { return object->IsDestroyed(); });
}

void SceneRegistry::DestroyAllExceptPersistent() {
    for (const auto& object : mObjects) {
        // Only roots are queued, as each takes its subtree along. The persistent mark therefore
        // counts on a root and does not save a child.
        if (!object->GetParent() && !object->mDontDestroyOnLoad && !object->IsDestroyed()) {
            QueueDestroy(*object);
        }
    }
    ProcessDestroyQueue();
}

void SceneRegistry::DestroyAll() {
    mDelayedDestroys.clear();
    // OnDestroy may create objects; give those a few rounds, then release whatever is left without callbacks.
    for (int round = 0; round < 4 && !mObjects.empty(); ++round) {
        for (const auto& object : mObjects) {
            if (!object->GetParent()) {
                QueueDestroy(*object);
            }
        }
        ProcessDestroyQueue();
    }
    for (const auto& object : mObjects) {
        for (const auto& component : object->mComponents) {
            Release(*component);
        }
        object->MarkDestroyed();
    }
    mObjects.clear();
    mBehaviours.clear();
    mUpdaters.clear();
    mLateUpdaters.clear();
    mGUIs.clear();
    mFrameCallers.clear();
    mPendingStarts.clear();
    mDeferredAwakes.clear();
    mPendingDestroys.clear();
    RefreshLatePasses();
}

void SceneRegistry::StartPending() {
    // Behaviours created by a Start also start now, before the frame's first Update.
    for (std::size_t i = 0; i < mPendingStarts.size(); ++i) {
        Behaviour* behaviour = mPendingStarts[i];
        // Cleared even when Start is skipped, so a behaviour that is inactive now can queue again
        // when it is next enabled.
        behaviour->mStartQueued = false;
        if (behaviour->mActiveAndEnabled && !behaviour->mStarted) {
            behaviour->mStarted = true;
            RunGuarded(&behaviour->GetGameObject(), [&] { behaviour->Start(); });
        }
    }
    mPendingStarts.clear();
}

// Visits the entries present when the pass began: if the second of 5 updaters adds a sixth, that
// one waits for the next pass. The flags are read right before each call, so a behaviour disabled
// by an earlier one is skipped. The list must not shrink meanwhile, which is why destroys are
// queued.
template <class Callback>
void SceneRegistry::ForEachRunning(std::vector<Behaviour*>& list, Callback&& callback) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list[i];
        if (behaviour->mStarted && behaviour->mActiveAndEnabled) {
            RunGuarded(&behaviour->GetGameObject(), [&] { callback(*behaviour); });
        }
    }
}

void SceneRegistry::CallUpdates() {
    ForEachRunning(mUpdaters, [](Behaviour& behaviour) { behaviour.Update(); });
}

void SceneRegistry::CallLateUpdates() {
    ForEachRunning(mLateUpdaters, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void SceneRegistry::CallGUIs() {
    ForEachRunning(mGUIs, [](Behaviour& behaviour) { behaviour.OnGUI(); });
}

// Unlike the per-frame passes this does not ask for mStarted, so an enabled behaviour still
// waiting for its Start is told too.
void SceneRegistry::DeliverPause(bool paused) {
    const std::size_t count = mBehaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = mBehaviours[i];
        if (behaviour->mActiveAndEnabled) {
            RunGuarded(&behaviour->GetGameObject(), [&] { behaviour->OnApplicationPause(paused); });
        }
    }
}

void SceneRegistry::DeliverQuit() {
    const std::size_t count = mBehaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = mBehaviours[i];
        if (behaviour->mActiveAndEnabled) {
            RunGuarded(&behaviour->GetGameObject(), [&] { behaviour->OnApplicationQuit(); });
        }
    }
}

void SceneRegistry::AddDelayedDestroyWakes(EarliestWake& wakes) const {
    for (const DelayedDestroy& delayed : mDelayedDestroys) {
        // A destroy whose target is gone does nothing when its time comes.
        if (delayed.target) {
            wakes.Add(FrameWake::AtGameTime(delayed.dueGameTime));
        }
    }
}

// The oldest match wins, since objects are appended as they are created and removal keeps their
// order. Inactive roots are passed over.
GameObject* SceneRegistry::FindRoot(std::string_view name) const {
    for (const auto& object : mObjects) {
        if (!object->GetParent() && object->mActiveInHierarchy && !object->IsDestroyed() &&
            object->GetName() == name) {
            return object.get();
        }
    }
    return nullptr;
}

Component* SceneRegistry::FindFirstActiveComponent(detail::ComponentMatcher matches) const {
    for (const auto& object : mObjects) {
        if (!object->mActiveInHierarchy || object->IsDestroyed()) {
            continue;
        }
        for (const auto& component : object->mComponents) {
            if (component->IsDestroyed() || !matches(*component)) {
                continue;
            }
            const auto* behaviour = component->AsBehaviour();
            // A component that is not a behaviour has no enabled switch, so an active object is
            // enough.
            if (!behaviour || behaviour->IsEnabled()) {
                return component.get();
            }
        }
    }
    return nullptr;
}

}  // namespace engine
