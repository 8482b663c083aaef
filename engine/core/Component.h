#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// A part of a GameObject. Created only through GameObject::AddComponent; the object owns it.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *mGameObject; }
    Transform& GetTransform() const;
    const std::string& GetName() const;
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual const Behaviour* AsBehaviour() const { return nullptr; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* mGameObject = nullptr;
};

}  // namespace engine

// The member templates above are defined with GameObject.
#include "engine/core/GameObject.h"
