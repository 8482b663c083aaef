/*
 * Lends out copies of a template and takes them back through a stack of handles. MakeCopy links
 * each new copy to its pool through a PooledObject component, and ReturnObject follows that link
 * to decide whether to store, forward or destroy what it receives. Handed-out copies are not in
 * the stack, so Reset and Clear find them by walking the hierarchy below the pool. Copies can be
 * destroyed from outside at any time, so dead handles are pruned before the stack is used or
 * counted.
 */
#include "foundation/ObjectPoolBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "foundation/ComponentExtensions.h"
#include "foundation/PooledObject.h"
#include "foundation/SceneObjectExtensions.h"
#include "foundation/SceneObjectFactory.h"

using GameCore::Utils::ComponentExtensions;
using GameCore::Utils::SceneObjectExtensions;

bool ObjectPoolBase::Initialize() {
    if (!HasTemplate()) {
        return false;
    }
    if (mInitialSize <= 0) {
        return true;
    }
    // A positive initial size also becomes the limit, replacing the default; with a size of zero
    // or less the limit stays as it was.
    mLimitSize = mInitialSize;
    for (int i = 0; i < mInitialSize; ++i) {
        if (engine::GameObject* copy = MakeCopy()) {
            copy->SetActive(false);
            mPoolStack.emplace_back(copy);
        }
    }
    return true;
}

engine::GameObject* ObjectPoolBase::GetObject() {
    // Without this the top handle could refer to a destroyed copy, and the caller would get null
    // although live copies are waiting.
    PruneDestroyed();
    engine::GameObject* copy = nullptr;
    if (!mPoolStack.empty()) {
        copy = mPoolStack.back().Get();
        mPoolStack.pop_back();
    } else {
        copy = MakeCopy();
    }
    SceneObjectExtensions::SetActiveSelf(copy, true);
    return copy;
}

void ObjectPoolBase::ReturnObject(engine::GameObject* obj) {
    if (!engine::IsAlive(obj)) {
        return;
    }
    auto* pooled = obj->GetComponent<PooledObject>();
    if (!pooled || !pooled->pool) {
        SceneObjectFactory::DestroyObejct(obj);
        return;
    }
    if (pooled->pool != this) {
        // The owning pool finds itself in the link, so the call is forwarded only once.
        pooled->pool->ReturnObject(obj);
        return;
    }
    PruneDestroyed();
    if (static_cast<int>(mPoolStack.size()) >= mLimitSize) {
        // An object returned twice may still be in the stack, so its handle is taken out before it
        // is destroyed. Clearing the link keeps a later return from reaching this pool.
        RemoveFromStack(*obj);
        pooled->pool.Reset();
        SceneObjectFactory::DestroyObejct(obj);
        return;
    }
    engine::Transform& transform = obj->GetTransform();
    if (transform.GetParent() != &GetTransform()) {
        SceneObjectExtensions::SetParent(obj, &GetTransform(), true);
    }
    // Local values are relative to the parent, so they are set after the move under the pool.
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalPosition(engine::Vector3::Zero());
    SceneObjectExtensions::SetActiveSelf(obj, false);
    // A second return of the same copy must not add it again, or two GetObject calls would hand
    // out one object.
    if (!StackHolds(*obj)) {
        mPoolStack.emplace_back(obj);
    }
}

void ObjectPoolBase::Reset() {
    // Handles first: giving a copy back moves and hides it while the list is walked.
    std::vector<engine::Ref<engine::GameObject>> handedOut;
    for (PooledObject* pooled : GetGameObject().GetComponentsInChildren<PooledObject>(false)) {
        if (pooled->GetGameObject().IsActiveSelf()) {
            handedOut.emplace_back(pooled->GetGameObject());
        }
    }
    for (const auto& copy : handedOut) {
        ReturnObject(copy.Get());
    }
}

void ObjectPoolBase::Clear(bool forgetTemplate) {
    std::vector<engine::Ref<engine::GameObject>> copies;
    const auto collect = [&copies](engine::GameObject* obj) {
        // A waiting copy is usually both a child of the pool and in the stack, so duplicates are
        // dropped here.
        if (engine::IsAlive(obj) && std::find(copies.begin(), copies.end(), obj) == copies.end()) {
            copies.emplace_back(obj);
        }
    };
    engine::Transform& self = GetTransform();
    // Starts at the children, so a PooledObject on the pool's own object does not get the pool
    // destroyed.
    for (int i = 0; i < self.GetChildCount(); ++i) {
        for (PooledObject* pooled :
             self.GetChild(i)->GetGameObject().GetComponentsInChildren<PooledObject>(true)) {
            collect(&pooled->GetGameObject());
        }
    }
    for (const auto& copy : mPoolStack) {
        collect(copy.Get());
    }
    mPoolStack.clear();
    for (const auto& copy : copies) {
        // Copies can be nested, so destroying one may already have ended another in the list.
        if (!copy) {
            continue;
        }
        if (auto* pooled = copy->GetComponent<PooledObject>()) {
            pooled->pool.Reset();
        }
        engine::Destroy(copy.Get());
    }
    if (forgetTemplate) {
        mObjectTemplate.clear();
    }
}

int ObjectPoolBase::GetAvailableCount() {
    PruneDestroyed();
    return static_cast<int>(mPoolStack.size());
}

bool ObjectPoolBase::HasTemplate() const {
    return !mObjectTemplate.empty() && engine::Resources::HasTemplate(mObjectTemplate);
}

// The new copy is not put in the stack; Initialize stores it, while GetObject hands it straight
// out.
engine::GameObject* ObjectPoolBase::MakeCopy() {
    if (!HasTemplate()) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(mObjectTemplate);
    if (!copy) {
        return nullptr;
    }
    ComponentExtensions::GetOrAddComponent<PooledObject>(copy)->pool = engine::Ref<ObjectPoolBase>(this);
    engine::Transform& transform = copy->GetTransform();
    transform.SetParent(&GetTransform(), true);
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalScale(engine::Vector3::One());
    return copy;
}

void ObjectPoolBase::PruneDestroyed() {
    // The remaining handles keep their order, so the copy returned last is still handed out first.
    std::erase_if(mPoolStack, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
}

bool ObjectPoolBase::StackHolds(const engine::GameObject& obj) const {
    return std::find(mPoolStack.begin(), mPoolStack.end(), &obj) != mPoolStack.end();
}

void ObjectPoolBase::RemoveFromStack(const engine::GameObject& obj) {
    std::erase_if(mPoolStack, [&obj](const engine::Ref<engine::GameObject>& copy) { return copy == &obj; });
}
