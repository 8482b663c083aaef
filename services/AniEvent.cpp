/*
 * Registers three messages by name in Awake, each taking an effect id, and answers them through
 * the effect manager. The two attaching messages share AttachEffect, which parents the effect here
 * and resets its rotation. Without an effect manager a message does nothing.
 */
#include "services/AniEvent.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"

namespace {

engine::GameObject* PoolOrInstance(int index, engine::GameObject* parent) {
    EffectManager* effects = EffectManager::Instance();
    return effects ? effects->GetPoolOrInstanceObject(index, parent) : nullptr;
}

}  // namespace

void AniEvent::Awake() {
    RegisterMessage("ShowEffect", std::function<void(int)>([this](int index) { ShowEffect(index); }));
    RegisterMessage("ShowEffectAttachParent",
                    std::function<void(int)>([this](int index) { ShowEffectAttachParent(index); }));
    RegisterMessage("ShowEffectAttachParentScale",
                    std::function<void(int)>([this](int index) { ShowEffectAttachParentScale(index); }));
}

void AniEvent::ShowEffect(int index) {
    PoolOrInstance(index, nullptr);
}

engine::GameObject* AniEvent::AttachEffect(int index) {
    engine::GameObject* effect = PoolOrInstance(index, &GetGameObject());
    // No effect means nothing to place, and the caller gets the null back.
    if (effect) {
        // A pooled copy comes from its pool's holder.
        effect->GetTransform().SetParent(&GetTransform(), false);
        // Reparenting comes first, so the identity rotation is relative to this part.
        effect->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
    return effect;
}

void AniEvent::ShowEffectAttachParent(int index) {
    AttachEffect(index);
}

void AniEvent::ShowEffectAttachParentScale(int index) {
    if (engine::GameObject* effect = AttachEffect(index)) {
        // A local scale of 1 leaves the effect with the scale of its parent; the plain attach
        // keeps the effect's own.
        effect->GetTransform().SetLocalScale({1, 1, 1});
    }
}
