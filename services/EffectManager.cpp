/*
 * Creates effects from table rows, taking them from a pool when one exists for the index and from
 * the row's template otherwise, and places them in the world or under a parent. Both ShowEffect
 * overloads, ShowBuffIconEffect and the delayed form end in GetPoolOrInstanceObject, which also
 * plays the row's sound and sets its lifetime. AddEffectPool and PreLoadingEffectInStage fill the
 * pool map beforehand, and Clear empties it. The map holds handles, so a destroyed pool reads as
 * none and the next request makes a single instance.
 */
#include "services/EffectManager.h"

#include <vector>

#include "battle/BattleTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "foundation/AutoKillPooled.h"
#include "services/EffectPool.h"
#include "services/FxFixedPostion.h"
#include "services/SoundManager.h"
#include "tables/EffectTable.h"
#include "tables/GameTableManager.h"
#include "tables/SystemEffectTable.h"

void EffectManager::Initialize() {}

std::optional<std::int32_t> EffectManager::StageTextOf(int effectIndex) {
    switch (effectIndex) {
        case 100401:
            return 9830;
        case 100403:
            return 9850;
        case 100404:
            return 9860;
        default:
            return std::nullopt;
    }
}

engine::GameObject* EffectManager::ShowEffect(int effectIndex, const engine::Transform& anchor,
                                              engine::GameObject* parent, bool stageText) {
    if (effectIndex <= 0) {
        return nullptr;
    }
    engine::GameObject* effect = ShowEffect(effectIndex, anchor.GetPosition(), parent);
    if (effect) {
        // Has to follow the position overload, which resets the local rotation when there is a
        // parent.
        effect->GetTransform().SetRotation(anchor.GetRotation());
    }
    const std::optional<std::int32_t> textId = stageText ? StageTextOf(effectIndex) : std::nullopt;
    // Does not depend on the effect: the text is reported even when no object could be made, given
    // a listed index and a sink.
    if (textId && mStageTextSink) {
        mStageTextSink(UIFXAnimationType::TriggerBuff, BattleTables::GetText(*textId), anchor.GetPosition());
    }
    return effect;
}

engine::GameObject* EffectManager::ShowEffect(int effectIndex, engine::Vector3 position,
                                              engine::GameObject* parent) {
    if (effectIndex <= 0) {
        return nullptr;
    }
    engine::GameObject* effect = GetPoolOrInstanceObject(effectIndex, nullptr);
    if (!effect) {
        return nullptr;
    }
    engine::Transform& transform = effect->GetTransform();
    if (const FxFixedPostion* fixed = effect->GetComponent<FxFixedPostion>()) {
        // Only the height is pinned: an effect asked for at height 3 with a fixed height of 0.1
        // appears at 0.1, with x and z unchanged.
        position.y = fixed->fiexdPostion.y;
    }
    transform.SetPosition(position);
    // Under a parent the effect sits at the parent's origin with scale 1, which overrides the
    // position set above, pinned height included.
    if (parent) {
        transform.SetParent(&parent->GetTransform(), false);
        transform.SetLocalPosition({});
        transform.SetLocalRotation({});
        transform.SetLocalScale({1, 1, 1});
    }
    effect->SetActive(true);
    return effect;
}

engine::GameObject* EffectManager::ShowBuffIconEffect(int systemEffectIndex, const engine::Transform& anchor,
                                                      engine::GameObject* parent) {
    const auto row = GameTableManager::GetNullableData<SystemEffectTable>(systemEffectIndex);
    if (!row || row->vfxId <= 0) {
        return nullptr;
    }
    // Stage text is turned off here, even if vfxId is one of the indices that have a text.
    return ShowEffect(row->vfxId, anchor, parent, false);
}

void EffectManager::DelayShowEffect(float delay, int effectIndex, engine::Ref<engine::GameObject> anchor,
                                    engine::Ref<engine::GameObject> parent, bool applyRotation) {
    StartCoroutine(DelayShow(delay, effectIndex, std::move(anchor), std::move(parent), applyRotation));
}

// Takes handles instead of pointers because either object may be destroyed during the wait. A lost
// anchor cancels the effect; a lost parent only leaves it unparented.
engine::Routine EffectManager::DelayShow(float delay, int effectIndex, engine::Ref<engine::GameObject> anchor,
                                         engine::Ref<engine::GameObject> parent, bool applyRotation) {
    if (delay > 0) {
        co_await engine::WaitForSeconds{delay};
    }
    const engine::GameObject* at = anchor.Get();
    if (!at) {
        co_return;
    }
    // Stage text can appear only on this branch, because the position overload does not deal with
    // it.
    if (applyRotation) {
        ShowEffect(effectIndex, at->GetTransform(), parent.Get(), true);
    } else {
        ShowEffect(effectIndex, at->GetTransform().GetPosition(), parent.Get());
    }
}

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

// The parent matters only for a new instance, which goes under this manager when it is null; a
// pool is not told of it.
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
    // Runs for pooled and new objects alike, but only with an object in hand, so a failed creation
    // stays silent.
    if (row->sound > 0) {
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlaySound(row->sound, false);
    }
    // A pooled object may still carry the component from an earlier showing; reusing it avoids
    // stacking several timers.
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
    // A pool is registered only once it has been filled. On failure its holder object goes too,
    // and later requests make single instances.
    if (!pool.Initialize(row->poolCount, effectIndex)) {
        engine::Destroy(&holder);
        return nullptr;
    }
    // Assigned, not inserted: the entry of a destroyed pool may still be in the map and has to be
    // overwritten.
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
        // Building at most one pool per frame spreads the cost of creating the objects.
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
    // Without this, FindEffectPool could still hand out a cleared pool whose object is alive.
    mEffectPools.clear();
    engine::GameObject& self = GetGameObject();
    for (int i = 0; i < self.GetChildCount(); ++i)
        engine::Destroy(self.GetChild(i));
}
