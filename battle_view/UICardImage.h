#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Stencil.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SkeletonAnimation;
}  // namespace engine

// The root of every card art object: it cuts the art to its card's mask by giving each of the art's mesh
// renderers stencil copies of its materials, lifts the art's draw order while it attacks, and shows the
// art's effect objects.
class UICardImage : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Vector3 OffsetMakeCardThumbnail{};
    bool bDrawMaskStencilRefIndex = false;
    engine::StencilCompare eStencilComparisonType = engine::StencilCompare::Equal;
    float stencilRefIndex = 0;
    int defaultRenderQueue = 0;
    engine::Ref<engine::MeshRenderer> defaultMeshRenderer;
    bool onEnableFx = false;
    std::vector<engine::Ref<engine::GameObject>> _FxObj;

    // Starts over with that number: every renderer gets fresh copies, one renderer per frame.
    void SetMaskStencilRefIndex(float stencilRefIndex);
    void AddRanderQueue(int nAddRanderQueue);
    void ResetRanderQueue();

    void FxObj_Active(int index);
    void FxObj_deActive(int index);
    void FxObjAwakeDisable();

    void SetSkeletonAnimation(std::string_view animationName);
    void StopSkeleton();
    // The art's animation speed does not follow it.
    void SetSkeletonTimeScale(float) {}
    void UpdateMakeCardThumbnailOffSet();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine SetMaskStencilRefIndexEnumerator(float reference);
    engine::GameObject* FxObject(int index) const;
};
