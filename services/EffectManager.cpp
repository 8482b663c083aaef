#include "services/EffectManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "foundation/AutoKillPooled.h"
#include "services/EffectPool.h"
#include "services/SoundManager.h"
#include "tables/EffectTable.h"
#include "tables/GameTableManager.h"

void EffectManager::Initialize() {}

std::optional<std::string> EffectManager::GetResource(int effectIndex) {
    if (effectIndex == 0) {
        return std::nullopt;
    }
    const std::optional<EffectTable> row = GameTableManager::GetNullableData<EffectTable>(effectIndex);
    if (!row || !engine::Resources::HasTemplate(row->fxResource)) {
        return std::nullopt;
    }
    return row->fxResource;
}

engine::GameObject* EffectManager::GetPoolOrInstanceObject(int effectIndex, engine::GameObject* parent) {
    const std::optional<EffectTable> row = GameTableManager::GetNullableData<EffectTable>(effectIndex);
    if (!row)
        return nullptr;
    engine::GameObject* effect = nullptr;
    if (EffectPool* pool = FindEffectPool(effectIndex)) {
        effect = pool->GetObject();
    } else if (const std::optional<std::string> path = GetResource(effectIndex)) {
        effect = engine::Instantiate(*path, parent ? parent : &GetGameObject());
        if (effect)
            effect->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (!effect)
        return nullptr;
    if (row->sound > 0) {
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlaySound(row->sound, false);
    }
    if (row->lifeTime > 0)
        effect->GetOrAddComponent<AutoKillPooled>().time = row->lifeTime;
    return effect;
}

EffectPool* EffectManager::AddEffectPool(int effectIndex, engine::GameObject* parent) {
    if (EffectPool* existing = FindEffectPool(effectIndex))
        return existing;
    const std::optional<EffectTable> row = GameTableManager::GetNullableData<EffectTable>(effectIndex);
    if (!row || row->poolCount <= 0)
        return nullptr;
    engine::GameObject& holder =
        engine::GameObject::Create(std::to_string(effectIndex), parent ? parent : &GetGameObject());
    auto& pool = holder.AddComponent<EffectPool>();
    if (!pool.Initialize(row->poolCount, effectIndex)) {
        engine::Destroy(&holder);
        return nullptr;
    }
    mEffectPools[effectIndex] = pool;
    return &pool;
}

EffectPool* EffectManager::FindEffectPool(int effectIndex) const {
    const auto found = mEffectPools.find(effectIndex);
    return found == mEffectPools.end() ? nullptr : found->second.Get();
}

engine::Routine EffectManager::PreLoadingEffectInStage() {
    // A copy: the list belongs to the table store, which a bundle pass may rebuild meanwhile.
    const std::vector<std::int32_t> effects = GameTableManager::IsInstance()
                                                  ? GameTableManager::Instance().PreStageLoading()
                                                  : std::vector<std::int32_t>{};
    for (const std::int32_t effectIndex : effects) {
        AddEffectPool(effectIndex);
        co_await engine::NextFrame{};
    }
}

void EffectManager::EffectPoolReset() {
    for (auto& [index, pool] : mEffectPools) {
        if (EffectPool* live = pool.Get())
            live->Reset();
    }
}

void EffectManager::Clear() {
    for (auto& [index, pool] : mEffectPools) {
        if (EffectPool* live = pool.Get())
            live->Clear(true);
    }
    mEffectPools.clear();
    engine::GameObject& self = GetGameObject();
    for (int i = 0; i < self.GetChildCount(); ++i)
        engine::Destroy(self.GetChild(i));
}
