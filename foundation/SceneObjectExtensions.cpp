/*
 * Wraps common scene-object operations so that each first checks engine::IsAlive and does nothing,
 * or returns null, for a dead object. Name lookups run on the transform tree and turn the match
 * back into a game object at the end.
 */
#include "foundation/SceneObjectExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace GameCore::Utils {
namespace {

engine::Transform* FindBelow(const engine::Transform& node, std::string_view name) {
    if (engine::Transform* direct = node.Find(name)) {
        return direct;
    }
    // The direct children have been tried by now, so this goes depth first: with children A and B,
    // the whole of A's subtree is searched before anything below B, and a deep match under A wins
    // over a shallower one under B.
    for (int i = 0; i < node.GetChildCount(); ++i) {
        if (engine::Transform* found = FindBelow(*node.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void SceneObjectExtensions::SetActiveSelf(engine::GameObject* go, bool active) {
    if (engine::IsAlive(go) && go->IsActiveSelf() != active) {
        go->SetActive(active);
    }
}

void SceneObjectExtensions::SetParent(engine::GameObject* go, engine::Transform* parent, bool initScale) {
    if (!engine::IsAlive(go)) {
        return;
    }
    engine::Transform& transform = go->GetTransform();
    transform.SetParent(engine::IsAlive(parent) ? parent : nullptr, true);
    // The resets must follow SetParent: it keeps the world placement, so local values written
    // before it would be recomputed for the new parent.
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    if (initScale) {
        transform.SetLocalScale(engine::Vector3::One());
    }
}

engine::GameObject* SceneObjectExtensions::FindChildObject(engine::GameObject* go, std::string_view name,
                                                           bool recursively) {
    if (!engine::IsAlive(go)) {
        return nullptr;
    }
    const engine::Transform& transform = go->GetTransform();
    engine::Transform* found = recursively ? FindBelow(transform, name) : transform.Find(name);
    return found ? &found->GetGameObject() : nullptr;
}

void SceneObjectExtensions::BroadcastDontReceiverMessage(engine::GameObject* go,
                                                         std::string_view methodName) {
    if (engine::IsAlive(go) && go->IsActiveSelf()) {
        go->BroadcastMessage(methodName, engine::SendMessageOptions::DontRequireReceiver);
    }
}

}  // namespace GameCore::Utils
