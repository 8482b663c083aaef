#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/TypeName.h"

namespace GameCore::Pattern {

// What every behaviour singleton shares, apart from its per-type lookup.
class MonoSingletonBase : public engine::Behaviour {
public:
    // Runs the callback after `delay` seconds of scaled game time; at once, before returning, when the
    // delay is approximately zero. A null callback does nothing. The wait ends with this behaviour.
    void DelayAction(float delay, std::function<void()> callback);
    // The same in real time, unaffected by the time scale.
    void RealTimeDelayAction(float delay, std::function<void()> callback);

protected:
    // False keeps the singleton's object tree across scene loads.
    virtual bool IsDestroy() { return false; }

    // Holds the tree of `found` across scene loads unless it says otherwise.
    static void KeepAcrossSceneLoads(MonoSingletonBase& found);

private:
    template <class Wait>
    void Delay(float delay, std::function<void()> callback);
};

// The process-wide behaviour T, found among the loaded objects or created on first use on an object named
// "_" + T's class name.
//   class SoundManager : public MonoSingleton<SoundManager> { ... };   SoundManager::Instance()->Play(...);
// The handles are weak: once the engine destroys the object (or the engine itself goes, as between tests),
// the next Instance() searches again.
template <class T>
class MonoSingleton : public MonoSingletonBase {
public:
    // Null only when the holder object lives on but the T on it was destroyed.
    static T* Instance() {
        if (engine::IsAlive(sContainer.Get())) {
            return sInstance.Get();
        }
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject& holder = engine::GameObject::Create("_" + Utils::SimpleTypeName<T>());
            found = &holder.AddComponent<T>();
        }
        sContainer = engine::Ref<engine::GameObject>(found->GetGameObject());
        sInstance = engine::Ref<T>(found);
        sIsInstance = true;
        KeepAcrossSceneLoads(*found);
        return found;
    }

    // True from the first lookup on, also after the object has been destroyed.
    static bool IsInstance() { return sIsInstance; }

private:
    inline static engine::Ref<engine::GameObject> sContainer;
    inline static engine::Ref<T> sInstance;
    inline static bool sIsInstance = false;
};

}  // namespace GameCore::Pattern
