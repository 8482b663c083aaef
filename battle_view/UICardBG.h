#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Renderer;
class SpriteRenderer;
}  // namespace engine

// A board unit's chip background: its three renderers own copies of their materials, so the attacker's chip
// can be drawn over its neighbours and back.
class UICardBG : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> mChipUnitRenderer;
    engine::Ref<engine::SpriteRenderer> mRareLineRenderer;
    engine::Ref<engine::MeshRenderer> mBGRenderer;
    int mDefaultChipUnitRanderQueue = 0;
    int mDefaultRareLineRanderQueue = 0;
    int mDefaultBGRanderQueue = 0;

    // Copies the materials; runs when the chip background is made.
    void Init();
    void AddRanderQueue(int nAddRanderQueue);
    void ResetRanderQueue();

    void Start() override { Init(); }

private:
    static void CopyMaterials(engine::Renderer* renderer, int& defaultQueue);
    static void Lift(engine::Renderer* renderer, int defaultQueue, int add);
};
