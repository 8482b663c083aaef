/*
 * Builds simple stand-up shapes for the battle's effects and shows or removes them by index.
 * RegisterTemplates reads the direction table to learn how each effect is used, then registers one
 * builder per resource name; the effect service can later create objects from those names. It
 * needs the tables loaded, and without an effect table it registers nothing. Show fetches an
 * object from that service and places it, and Destroy hides it and schedules its removal.
 */
#include "battle_view/BattleEffects.h"

#include <map>

#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardShapes.h"
#include "battle_view/FxObject.h"
#include "battle_view/LaunchObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"
#include "tables/EffectDirectionTable.h"
#include "tables/EffectTable.h"
#include "tables/GameTableManager.h"

namespace BattleEffects {
namespace {

constexpr float kDestroySeconds = 0.1f;
// Over the chips, under the hands. Absolute: a pooled effect is shown again and again.
constexpr int kEffectOrder = BattleViewColors::kUnitOrder + 8;
constexpr float kRingSize = 120;
constexpr float kBulletSize = 36;

// What the direction rows use an effect as: bullets fly, effect objects and laid effects hit; one effect may
// serve as both.
struct EffectKind {
    bool bullet = false;
    bool hitObject = false;
};

std::map<std::int32_t, EffectKind> KindsOfDirectionEffects() {
    std::map<std::int32_t, EffectKind> kinds;
    const auto* directions = GameTableManager::Instance().FindTable<EffectDirectionTable>();
    // A missing direction table becomes an empty one, so the loop does not run and the effects
    // keep the default kind.
    for (const auto& [key, row] : directions ? *directions : Table<EffectDirectionTable>{}) {
        if (row.s1type == IngameVFXEffectOjbectType::bullet) {
            // The map creates an entry with both flags false on first use, and later rows only add
            // to it. An effect listed once as bullet and once as fx ends with both flags set.
            kinds[row.s1].bullet = true;
        } else if (row.s1type == IngameVFXEffectOjbectType::fx ||
                   row.s1type == IngameVFXEffectOjbectType::lay) {
            kinds[row.s1].hitObject = true;
        }
    }
    return kinds;
}

void BuildBullet(engine::GameObject& root, engine::Color color) {
    LaunchObject& launch = root.AddComponent<LaunchObject>();
    engine::GameObject& body = BoardShapes::AddObject("Body", &root);
    BoardShapes::AddBox(body, "Core", {}, {kBulletSize, kBulletSize}, color, kEffectOrder + 1);
    engine::GameObject& trail = BoardShapes::AddObject("Trail", &root);
    // The streak is 72 by 12 for a bullet of 36, half transparent, and one order below the core so
    // that the core stays visible over it.
    BoardShapes::AddBox(trail, "Streak", {-kBulletSize, 0, 0}, {kBulletSize * 2, kBulletSize / 3},
                        engine::Color{color.r, color.g, color.b, 0.5f}, kEffectOrder);
    engine::GameObject& hit = BoardShapes::AddObject("Impact", &root);
    CardShapes::AddBorder(hit, "Ring", {}, {kRingSize, kRingSize}, 6, color, kEffectOrder + 1);
    // LaunchObject gets its flying body, trail and impact ring through these three references, so
    // each has to point at the child built for it.
    launch.sObject = engine::Ref<engine::GameObject>(&body);
    launch.sParticle = engine::Ref<engine::GameObject>(&trail);
    launch.sHitParticle = engine::Ref<engine::GameObject>(&hit);
}

}  // namespace

void RegisterTemplates() {
    const auto* effects = GameTableManager::Instance().FindTable<EffectTable>();
    if (!effects) {
        return;
    }
    const std::map<std::int32_t, EffectKind> kinds = KindsOfDirectionEffects();
    for (const auto& [key, row] : *effects) {
        // The template check also covers rows that share a resource name: the first row registers
        // it and decides its shape, the later ones are skipped.
        if (row.fxResource.empty() || engine::Resources::HasTemplate(row.fxResource)) {
            continue;
        }
        const auto kind = kinds.find(row.index);
        const EffectKind effectKind = kind == kinds.end() ? EffectKind{} : kind->second;
        const engine::Color color = CardShapes::ColorOfName(row.fxResource);
        // Captures the colour and kind by value, because the builder can run after this function's
        // locals are gone.
        engine::Resources::RegisterTemplate(row.fxResource, [color, effectKind](engine::GameObject& root) {
            root.SetLayer(BoardShapes::kBattleLayer);
            if (effectKind.bullet) {
                BuildBullet(root, color);
            } else {
                CardShapes::AddBorder(root, "Ring", {}, {kRingSize, kRingSize}, 6, color, kEffectOrder);
            }
            // Separate from the shape choice above: an effect with both uses gets the bullet parts
            // and an FxObject on the same root.
            if (effectKind.hitObject) {
                root.AddComponent<FxObject>();
            }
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
    // The parent's layer replaces the one set by the template, for the children too, so the effect
    // is drawn with whatever it is attached to.
    CardShapes::SetLayerRecursively(*effect, parent.GetLayer());
    effect->GetTransform().SetLocalPosition(localPosition);
    // Activated last, so the effect does not appear for a moment at an earlier place or on another
    // layer.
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
