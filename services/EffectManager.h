#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "battle/UIFXAnimationType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class EffectPool;

// The effect service and the owner of the effect pools. It lives for the whole run, so real-time delayed
// calls run their routines on it.
class EffectManager : public GameCore::Pattern::MonoSingleton<EffectManager> {
public:
    // Where the floating combat texts of effects are drawn; the battle screen installs it while it lives.
    using StageTextSink = std::function<void(UIFXAnimationType, const std::string&, engine::Vector3)>;
    // Effects that announce themselves with a floating text, and that text's id.
    static std::optional<std::int32_t> StageTextOf(int effectIndex);

    void Initialize();
    void SetStageTextSink(StageTextSink sink) { mStageTextSink = std::move(sink); }

    // At the anchor's position and rotation; with stageText an announcing effect also floats its text there,
    // even when its object cannot be shown. Null for an id <= 0 or an effect that cannot be shown.
    engine::GameObject* ShowEffect(int effectIndex, const engine::Transform& anchor,
                                   engine::GameObject* parent, bool stageText);
    // At a world position (its height fixed by the template's marker, if any); a parent takes the effect to
    // its origin instead.
    engine::GameObject* ShowEffect(int effectIndex, engine::Vector3 position, engine::GameObject* parent);
    // The visual of a system effect's row at the anchor; null when the row has none.
    engine::GameObject* ShowBuffIconEffect(int systemEffectIndex, const engine::Transform& anchor,
                                           engine::GameObject* parent);
    // After the delay in scaled seconds, at the anchor as it is then: with its rotation and text when
    // applyRotation is set, else at its position only. Nothing when the anchor is gone by then.
    void DelayShowEffect(float delay, int effectIndex, engine::Ref<engine::GameObject> anchor,
                         engine::Ref<engine::GameObject> parent, bool applyRotation);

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
    engine::Routine DelayShow(float delay, int effectIndex, engine::Ref<engine::GameObject> anchor,
                              engine::Ref<engine::GameObject> parent, bool applyRotation);

    std::map<int, engine::Ref<EffectPool>> mEffectPools;
    StageTextSink mStageTextSink;
};
