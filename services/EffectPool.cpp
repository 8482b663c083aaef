/*
 * Turns an effect id into a template path, then lets the base class build the pool; without a
 * template, nothing is handed to the base.
 */
#include "services/EffectPool.h"

#include "services/EffectManager.h"

bool EffectPool::Initialize(int size, int index) {
    mEffectIndex = index;
    mInitialSize = size;
    EffectManager* effects = EffectManager::Instance();
    const std::optional<std::string> objectTemplate = effects ? effects->GetResource(index) : std::nullopt;
    if (!objectTemplate) {
        return false;
    }
    SetObjectTemplate(*objectTemplate);
    return ObjectPoolBase::Initialize();
}
