#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// The battle view's effects by effect index, through the effect service's pools, on the battle layer. The
// effect objects are plain shapes registered for every row of the effect table.
namespace BattleEffects {

// Registers a template for each effect row's resource that has none yet.
void RegisterTemplates();
// The effect under the parent at a local position; null for an index without a row or template.
engine::GameObject* Show(std::int32_t effectIndex, engine::GameObject& parent,
                         engine::Vector3 localPosition = {});
// Hidden at once, destroyed 0.1 s later.
void Destroy(engine::GameObject* effect);

}  // namespace BattleEffects
