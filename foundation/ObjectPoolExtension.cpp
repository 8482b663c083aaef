/*
 * Sends an object that is no longer needed to the pool its PooledObject links to, or has it
 * destroyed when there is no such link.
 */
#include "foundation/ObjectPoolExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/ObjectPoolBase.h"
#include "foundation/PooledObject.h"
#include "foundation/SceneObjectFactory.h"

void ObjectPoolExtension::ReturnOrDestroy(engine::GameObject* obj) {
    if (!engine::IsAlive(obj)) {
        return;
    }
    auto* pooled = obj->GetComponent<PooledObject>();
    if (pooled && pooled->pool) {
        pooled->pool->ReturnObject(obj);
        return;
    }
    SceneObjectFactory::DestroyObejct(obj);
}
