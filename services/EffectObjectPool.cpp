/*
 * Resolves the pool's effect id to a template path through the effect manager on waking, with an
 * empty path when either is missing.
 */
#include "services/EffectObjectPool.h"

#include "services/EffectManager.h"

void EffectObjectPool::Awake() {
    EffectManager* effects = EffectManager::Instance();
    SetObjectTemplate(effects ? effects->GetResource(mIndex).value_or(std::string{}) : std::string{});
}
