/*
 * Connects an object to its tree and to the engine's registry. Parent, child and root questions go
 * through the Transform, while creation, lookup and activation go to the registry of the current
 * engine, so they need one to exist. Messages run over the component list of one object, and a
 * broadcast repeats that down the active tree.
 */
#include "engine/core/GameObject.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"

namespace engine {

// The Transform enters the list directly, not through Attach, so it is component 0 and the
// registry gets no OnComponentAttached for it. The raw mTransform stays valid when the list grows,
// since only the owning pointers move.
GameObject::GameObject(ConstructionKey, std::string&& name) : mName(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->mGameObject = this;
    mTransform = transform.get();
    mComponents.reserve(2);
    mComponents.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return detail::CurrentEngine().GetRegistry().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    return detail::CurrentEngine().GetRegistry().FindRoot(name);
}

void GameObject::SetActive(bool active) {
    detail::CurrentEngine().GetRegistry().SetActive(*this, active);
}

// The flag is read from the root alone, so a child answers as its whole tree does.
bool GameObject::IsDontDestroyOnLoad() const {
    return GetRoot().mDontDestroyOnLoad;
}

GameObject* GameObject::GetParent() const {
    Transform* parent = mTransform->GetParent();
    return parent ? &parent->GetGameObject() : nullptr;
}

int GameObject::GetChildCount() const {
    return mTransform->GetChildCount();
}

GameObject* GameObject::GetChild(int index) const {
    Transform* child = mTransform->GetChild(index);
    return child ? &child->GetGameObject() : nullptr;
}

GameObject& GameObject::GetRoot() const {
    return mTransform->GetRoot().GetGameObject();
}

void GameObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
    // Taken before the move below empties the pointer. The owner and the list entry are set before
    // the registry hears of the component.
    Component& attached = *component;
    attached.mGameObject = this;
    mComponents.push_back(std::move(component));
    detail::CurrentEngine().GetRegistry().OnComponentAttached(*this, attached, hooks);
}

int GameObject::DeliverMessage(std::string_view name, int argument) const {
    int receivers = 0;
    // By index: a receiver may add components.
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        if (auto* behaviour = mComponents[i]->AsBehaviour()) {
            if (behaviour->CallMessage(name, argument)) {
                ++receivers;
            }
        }
    }
    return receivers;
}

void GameObject::SendMessage(std::string_view name, SendMessageOptions options) {
    SendMessage(name, 0, options);
}

void GameObject::SendMessage(std::string_view name, int argument, SendMessageOptions options) {
    if (DeliverMessage(name, argument) == 0 && options == SendMessageOptions::RequireReceiver) {
        Debug::LogError("SendMessage " + std::string(name) + " has no receiver!", this);
    }
}

// An inactive object cuts off its whole subtree. The count adds up across the recursion: two
// receivers here and one in a child make 3.
void GameObject::BroadcastTo(std::string_view name, int& receivers) const {
    if (!mActiveInHierarchy) {
        return;
    }
    receivers += DeliverMessage(name, 0);
    for (int i = 0; i < GetChildCount(); ++i) {
        if (GameObject* child = GetChild(i)) {
            child->BroadcastTo(name, receivers);
        }
    }
}

void GameObject::BroadcastMessage(std::string_view name, SendMessageOptions options) {
    int receivers = 0;
    BroadcastTo(name, receivers);
    // An inactive starting object also ends with 0 receivers and logs the error.
    if (receivers == 0 && options == SendMessageOptions::RequireReceiver) {
        Debug::LogError("BroadcastMessage " + std::string(name) + " has no receiver!", this);
    }
}

}  // namespace engine
