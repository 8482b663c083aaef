/*
 * Keeps the liveness flag of objects and forwards the free functions for destroying, finding and
 * instantiating to the current engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/SceneRegistry.h"

namespace engine {

// The flag is an allocation of its own, so a token can still be read after the object is gone.
Object::Object() : mAlive(std::allocate_shared<bool>(PoolAllocator<bool>{}, true)) {}

// Covers objects deleted without MarkDestroyed.
Object::~Object() {
    *mAlive = false;
}

void Destroy(GameObject* object, float delaySeconds) {
    // Null and objects already marked destroyed are ignored.
    if (IsAlive(object)) {
        detail::CurrentEngine().GetRegistry().RequestDestroy(*object, delaySeconds);
    }
}

void Destroy(Component* component, float delaySeconds) {
    if (IsAlive(component)) {
        detail::CurrentEngine().GetRegistry().RequestDestroy(*component, delaySeconds);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (IsAlive(object)) {
        object->GetRoot().mDontDestroyOnLoad = true;
    }
}

GameObject* Instantiate(std::string_view templatePath, GameObject* parent) {
    Engine& engine = detail::CurrentEngine();
    return engine.GetResources().Instantiate(engine.GetRegistry(), templatePath, parent);
}

namespace detail {
// Not a template, so FindObjectOfType can stay in the header without the engine's definition.
Component* FindFirstActiveComponent(ComponentMatcher matches) {
    return CurrentEngine().GetRegistry().FindFirstActiveComponent(matches);
}
}  // namespace detail

}  // namespace engine
