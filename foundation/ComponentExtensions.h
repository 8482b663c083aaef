#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace GameCore::Utils {

// Component helpers. A null or destroyed object is ignored (or gives null).
class ComponentExtensions {
public:
    // Sets the own active flag of the component's object, only when it changes.
    static void SetActiveSelf(engine::Component* component, bool active);

    template <class T>
    static T* GetOrAddComponent(engine::GameObject* go) {
        return engine::IsAlive(go) ? &go->GetOrAddComponent<T>() : nullptr;
    }

    // Destroys (at the end of the frame) every object of the tree that carries a T, among the object itself
    // and its descendants active in the hierarchy.
    template <class T>
    static void DestroyIncludeChildren(engine::GameObject* go) {
        if (!engine::IsAlive(go)) {
            return;
        }
        // Handles, so a T whose object another destroy already took is skipped.
        std::vector<engine::Ref<T>> found;
        for (T* component : go->GetComponentsInChildren<T>(false)) {
            found.emplace_back(component);
        }
        for (const engine::Ref<T>& component : found) {
            if (component) {
                engine::Destroy(&component->GetGameObject());
            }
        }
    }
};

}  // namespace GameCore::Utils
