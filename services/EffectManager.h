#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class GameObject;
}
class EffectPool;

// The effect service and the owner of the effect pools. It lives for the whole run, so real-time delayed
// calls run their routines on it.
class EffectManager : public GameCore::Pattern::MonoSingleton<EffectManager> {
public:
    void Initialize();

    // The template path of an effect id's object: none for id 0, for an id without an effect row, or when
    // the row names no registered template.
    std::optional<std::string> GetResource(int effectIndex);

    // An effect object of that id, from its pool when there is one, else a new copy under `parent` (this
    // object when null); it plays the row's sound and lives for the row's lifetime. Null without a row or
    // template.
    engine::GameObject* GetPoolOrInstanceObject(int effectIndex, engine::GameObject* parent);
    // The pool of an effect whose row asks for pooling, made under `parent` (this object when null) on first
    // use; null for effects that are not pooled or have no template.
    EffectPool* AddEffectPool(int effectIndex, engine::GameObject* parent = nullptr);
    EffectPool* FindEffectPool(int effectIndex) const;

    // Pools the effects of the battle's preload list, one effect per frame.
    engine::Routine PreLoadingEffectInStage();
    // Every pooled copy back into its pool.
    void EffectPoolReset();
    // Empties every pool and destroys every effect object under the manager.
    void Clear();

private:
    std::map<int, engine::Ref<EffectPool>> mEffectPools;
};
