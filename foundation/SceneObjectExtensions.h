#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace GameCore::Utils {

// Scene-object helpers. A null or destroyed object is ignored (or gives null).
class SceneObjectExtensions {
public:
    // Writes the own active flag only when it changes, so no activation callbacks run for a no-op.
    static void SetActiveSelf(engine::GameObject* go, bool active);
    // Moves the object under parent (null: the scene root) keeping its world placement during the move, then
    // resets its local position and rotation, and its local scale too when initScale is set.
    static void SetParent(engine::GameObject* go, engine::Transform* parent, bool initScale);
    // A direct child or slash path below the object; with `recursively`, every node's direct children are
    // tried before going deeper into that node, in child order.
    static engine::GameObject* FindChildObject(engine::GameObject* go, std::string_view name,
                                               bool recursively);
    // Sends the message to the object and its active descendants when the object's own flag is set; nobody
    // answering is no error.
    static void BroadcastDontReceiverMessage(engine::GameObject* go, std::string_view methodName);
};

}  // namespace GameCore::Utils
