#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SendMessageOptions.h"
#include "engine/core/SmallObjectPool.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;

// A named scene object: active flag, layer, a Transform and ordered components. The engine owns it.
class GameObject final : public Object {
public:
    GameObject* AsGameObject() override { return this; }
    // Only the registry creates objects; this key keeps the constructor usable by std::make_unique.
    class ConstructionKey {
        friend class SceneRegistry;
        ConstructionKey() = default;
    };
    GameObject(ConstructionKey, std::string&& name);

    // A new active object; under parent when given, otherwise a root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // A root object of the loaded scenes with that name that is active; null when none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    int GetLayer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }
    bool IsDontDestroyOnLoad() const;

    Transform& GetTransform() const { return *mTransform; }
    GameObject* GetParent() const;
    int GetChildCount() const;
    GameObject* GetChild(int index) const;
    GameObject& GetRoot() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), FrameHooksOf<T>());
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (int i = 0; i < GetChildCount(); ++i) {
            if (T* found = GetChild(i)->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->GetParent()) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    int GetComponentCount() const { return static_cast<int>(mComponents.size()); }
    Component& GetComponentAt(int index) const { return *mComponents[static_cast<std::size_t>(index)]; }

    // Calls the message registered under name on this object's behaviours.
    void SendMessage(std::string_view name, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view name, int argument, SendMessageOptions options);
    // The same on this object and its active descendants; an inactive object receives nothing.
    void BroadcastMessage(std::string_view name,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

private:
    friend class SceneRegistry;
    friend void DontDestroyOnLoad(GameObject* object);

    void Attach(std::unique_ptr<Component> component, FrameHooks hooks);
    int DeliverMessage(std::string_view name, int argument) const;
    void BroadcastTo(std::string_view name, int& receivers) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !mActiveInHierarchy) {
            return;
        }
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (int i = 0; i < GetChildCount(); ++i) {
            GetChild(i)->CollectInChildren(found, includeInactive);
        }
    }

    std::string mName;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mDontDestroyOnLoad = false;
    int mLayer = 0;
    Transform* mTransform = nullptr;
    // From the small-object pool, with room for the Transform and one more: a battle makes and frees its
    // units' objects by the hundred, most of them with a single component of their own.
    PooledVector<std::unique_ptr<Component>> mComponents;
};

template <class T>
T* Component::GetComponent() const {
    return mGameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return mGameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return mGameObject->GetComponentInParent<T>();
}

}  // namespace engine
