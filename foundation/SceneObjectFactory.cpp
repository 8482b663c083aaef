/*
 * Deactivates a live object at once and then asks the engine to destroy it after a fixed delay.
 */
#include "foundation/SceneObjectFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/SceneObjectExtensions.h"

void SceneObjectFactory::DestroyObejct(engine::GameObject* object) {
    if (!engine::IsAlive(object)) {
        return;
    }
    GameCore::Utils::SceneObjectExtensions::SetActiveSelf(object, false);
    engine::Destroy(object, kDestroyDelaySeconds);
}
