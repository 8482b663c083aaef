/*
 * Cuts a card's art to its mask by swapping the materials of its mesh renderers for copies that
 * carry a stencil reference, and switches the art's effect objects and skeleton.
 * SetMaskStencilRefIndex stores the number and starts a routine, which sets
 * bDrawMaskStencilRefIndex only after the last renderer is done; OnEnable reads that flag to
 * decide whether to start over. The routine also leaves behind a renderer and a render queue, and
 * AddRanderQueue works from those two.
 */
#include "battle_view/UICardImage.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SkeletonAnimation.h"
#include "engine/core/Transform.h"

void UICardImage::Awake() {
    if (!skeleton) {
        skeleton = GetGameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    }
    if (!onEnableFx) {
        FxObjAwakeDisable();
    }
}

void UICardImage::OnEnable() {
    // A hidden art stops its routine, so a stencil left half applied starts over when shown.
    if (!bDrawMaskStencilRefIndex && stencilRefIndex > 0) {
        SetMaskStencilRefIndex(stencilRefIndex);
    }
    if (onEnableFx) {
        FxObj_Active(0);
    } else {
        FxObjAwakeDisable();
    }
}

void UICardImage::SetMaskStencilRefIndex(float reference) {
    stencilRefIndex = reference;
    // Stopping first keeps an earlier routine from writing its old reference into renderers the
    // new one has already handled.
    StopAllCoroutines();
    if (GetGameObject().IsActiveInHierarchy()) {
        StartCoroutine(SetMaskStencilRefIndexEnumerator(reference));
    }
}

engine::Routine UICardImage::SetMaskStencilRefIndexEnumerator(float reference) {
    bDrawMaskStencilRefIndex = false;
    const std::vector<engine::MeshRenderer*> found =
        GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    // The loop waits a frame at each renderer, so the raw pointers are turned into Refs, which can
    // tell when one is destroyed meanwhile.
    std::vector<engine::Ref<engine::MeshRenderer>> renderers(found.begin(), found.end());
    for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
        if (!renderer || renderer->GetSharedMaterials().empty()) {
            continue;
        }
        std::vector<std::shared_ptr<engine::Material>> copies;
        for (const auto& material : renderer->GetSharedMaterials()) {
            // Copying keeps the stencil values away from other users of the shared material. An
            // empty slot gets a material without a shader, so the copies keep the order and number
            // of the slots.
            auto copy = std::make_shared<engine::Material>(
                material ? *material : engine::Material(std::shared_ptr<const engine::Shader>()));
            copy->SetFloat("_StencilRef", reference);
            copy->SetFloat("_StencilComp", static_cast<float>(eStencilComparisonType));
            defaultRenderQueue = copy->GetRenderQueue();
            copies.push_back(std::move(copy));
        }
        defaultMeshRenderer = renderer;
        co_await engine::NextFrame{};
        if (engine::MeshRenderer* alive = renderer.Get()) {
            alive->SetSharedMaterials(std::move(copies));
        }
    }
    bDrawMaskStencilRefIndex = true;
}

void UICardImage::AddRanderQueue(int nAddRanderQueue) {
    engine::MeshRenderer* renderer = defaultMeshRenderer.Get();
    if (const auto material = renderer ? renderer->GetSharedMaterial() : nullptr) {
        // The sum starts from the stored queue, not the current one, so calls don't add up: with a
        // stored 3000, adding 10 and then 5 ends at 3005, and 0 gives 3000 back.
        material->SetRenderQueue(defaultRenderQueue + nAddRanderQueue);
    }
}

void UICardImage::ResetRanderQueue() {
    AddRanderQueue(0);
}

engine::GameObject* UICardImage::FxObject(int index) const {
    // An index out of range gives null, as an empty entry does, so the callers need just one test.
    if (index < 0 || static_cast<std::size_t>(index) >= _FxObj.size()) {
        return nullptr;
    }
    return _FxObj[static_cast<std::size_t>(index)].Get();
}

void UICardImage::FxObj_Active(int index) {
    if (engine::GameObject* fx = FxObject(index)) {
        // Going off first makes an effect that is already on start from a fresh enable.
        fx->SetActive(false);
        fx->SetActive(true);
    }
}

void UICardImage::FxObj_deActive(int index) {
    if (engine::GameObject* fx = FxObject(index)) {
        fx->SetActive(false);
    }
}

void UICardImage::FxObjAwakeDisable() {
    for (const auto& fx : _FxObj) {
        if (fx) {
            fx->SetActive(false);
        }
    }
}

void UICardImage::SetSkeletonAnimation(std::string_view animationName) {
    if (engine::SkeletonAnimation* animation = skeleton.Get()) {
        animation->SetAnimation(animationName, true);
    }
}

void UICardImage::StopSkeleton() {
    if (engine::SkeletonAnimation* animation = skeleton.Get()) {
        animation->SetTimeScale(0);
    }
}

void UICardImage::UpdateMakeCardThumbnailOffSet() {
    // This sets the position instead of moving by the offset, so repeated calls agree: an offset
    // of (10, -5, 0) always puts the art at (-10, 5, 0).
    GetTransform().SetLocalPosition(engine::Vector3{} - OffsetMakeCardThumbnail);
}
