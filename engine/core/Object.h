#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/SmallObjectPool.h"

namespace engine {

class GameObject;
class Component;

// Base of everything that lives in a scene: a GameObject or a component. The liveness token is shared with
// every Ref, which is how a handle reads as null after the engine destroyed its object.
// A battle makes and frees its objects and components by the hundred: their blocks come from the pool.
class Object : public PoolAllocated {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsDestroyed() const { return !*mAlive; }
    // The scene's own kinds, told apart on its per-frame paths without a type lookup.
    virtual GameObject* AsGameObject() { return nullptr; }
    std::shared_ptr<const bool> GetLivenessToken() const { return mAlive; }

protected:
    Object();

private:
    friend class SceneRegistry;
    void MarkDestroyed() { *mAlive = false; }

    std::shared_ptr<bool> mAlive;
};

// False for null and for an object the engine has destroyed.
inline bool IsAlive(const Object* object) {
    return object && !object->IsDestroyed();
}

// Deferred to the end of the frame (or to the end of the frame in which the delay, in scaled time, expires).
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);

// Marks the hierarchy root of the object so that single-mode scene loads keep the whole tree.
void DontDestroyOnLoad(GameObject* object);

// Builds the template registered under the path, named after the template; null (and an error line) when
// none.
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);

namespace detail {
using ComponentMatcher = bool (*)(const Component&);
Component* FindFirstActiveComponent(ComponentMatcher matches);
}  // namespace detail

// The first component of kind T on a loaded object that is active in the hierarchy (and enabled, for
// behaviours).
template <class T>
T* FindObjectOfType() {
    Component* found = detail::FindFirstActiveComponent(
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    return dynamic_cast<T*>(found);
}

}  // namespace engine
