#include "battle_view/BattleEffects.h"

#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"
#include "tables/EffectTable.h"
#include "tables/GameTableManager.h"

namespace BattleEffects {
namespace {

constexpr float kDestroySeconds = 0.1f;
// Over the chips, under the hands. Absolute: a pooled effect is shown again and again.
constexpr int kEffectOrder = BattleViewColors::kUnitOrder + 8;
constexpr float kRingSize = 120;

}  // namespace

void RegisterTemplates() {
    const auto* effects = GameTableManager::Instance().FindTable<EffectTable>();
    if (!effects) {
        return;
    }
    for (const auto& [key, row] : *effects) {
        if (row.fxResource.empty() || engine::Resources::HasTemplate(row.fxResource)) {
            continue;
        }
        const engine::Color color = CardShapes::ColorOfName(row.fxResource);
        engine::Resources::RegisterTemplate(row.fxResource, [color](engine::GameObject& root) {
            root.SetLayer(BoardShapes::kBattleLayer);
            CardShapes::AddBorder(root, "Ring", {}, {kRingSize, kRingSize}, 6, color, kEffectOrder);
        });
    }
}

engine::GameObject* Show(std::int32_t effectIndex, engine::GameObject& parent,
                         engine::Vector3 localPosition) {
    EffectManager* effects = EffectManager::Instance();
    engine::GameObject* effect = effects ? effects->GetPoolOrInstanceObject(effectIndex, &parent) : nullptr;
    if (!effect) {
        return nullptr;
    }
    CardShapes::SetLayerRecursively(*effect, parent.GetLayer());
    effect->GetTransform().SetLocalPosition(localPosition);
    effect->SetActive(true);
    return effect;
}

void Destroy(engine::GameObject* effect) {
    if (effect) {
        effect->SetActive(false);
        engine::Destroy(effect, kDestroySeconds);
    }
}

}  // namespace BattleEffects
