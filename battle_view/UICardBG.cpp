/*
 * Gives three renderers their own material copies and shifts the render queues by an amount
 * counted from the queues kept at copying. Init must come before AddRanderQueue: until then the
 * materials are still the shared ones and the kept defaults are 0.
 */
#include "battle_view/UICardBG.h"

#include <memory>
#include <vector>

#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SpriteRenderer.h"

void UICardBG::Init() {
    CopyMaterials(mChipUnitRenderer.Get(), mDefaultChipUnitRanderQueue);
    CopyMaterials(mRareLineRenderer.Get(), mDefaultRareLineRanderQueue);
    CopyMaterials(mBGRenderer.Get(), mDefaultBGRanderQueue);
}

void UICardBG::CopyMaterials(engine::Renderer* renderer, int& defaultQueue) {
    if (!renderer || renderer->GetSharedMaterials().empty()) {
        return;
    }
    std::vector<std::shared_ptr<engine::Material>> copies;
    for (const auto& material : renderer->GetSharedMaterials()) {
        // A null entry becomes a material without a shader, so the copies keep the list's length
        // and order.
        copies.push_back(std::make_shared<engine::Material>(
            material ? *material : engine::Material(std::shared_ptr<const engine::Shader>())));
        defaultQueue = copies.back()->GetRenderQueue();
    }
    renderer->SetSharedMaterials(std::move(copies));
}

void UICardBG::Lift(engine::Renderer* renderer, int defaultQueue, int add) {
    if (const auto material = renderer ? renderer->GetSharedMaterial() : nullptr) {
        // Counted from the default, not from the current queue: with default 3000, adding 10 and
        // then 20 ends at 3020, and adding 0 restores 3000.
        material->SetRenderQueue(defaultQueue + add);
    }
}

void UICardBG::AddRanderQueue(int nAddRanderQueue) {
    Lift(mChipUnitRenderer.Get(), mDefaultChipUnitRanderQueue, nAddRanderQueue);
    Lift(mRareLineRenderer.Get(), mDefaultRareLineRanderQueue, nAddRanderQueue);
    Lift(mBGRenderer.Get(), mDefaultBGRanderQueue, nAddRanderQueue);
}

void UICardBG::ResetRanderQueue() {
    AddRanderQueue(0);
}
