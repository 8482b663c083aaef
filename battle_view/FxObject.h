#pragma once

#include <cstdint>
#include <vector>

#include "battle/RuntimeCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class UICardItem3D_VFX;
class UnitBase;

// A card's effect object: it turns toward the enemy side when it is the enemy's, draws the card inside it,
// and after its hit delay shows the hit effect with its text and plays the hit sound at each target once.
class FxObject : public engine::Behaviour {
public:
    std::vector<engine::Ref<UnitBase>> m_lTarget;
    std::int32_t mHitEffectIndex = 0;
    std::int32_t mHitSound = 0;
    bool onReversal = false;
    engine::Ref<engine::Transform> reversalTransform;
    engine::Ref<UICardItem3D_VFX> drawCard;

    void Init(const RuntimeCardPtr& sCard, const std::vector<UnitBase*>& lTarget, float nHitEffectDelay,
              std::int32_t nHitEffectIndex, std::int32_t nHitSound);
    void Init(const RuntimeCardPtr& sCard, UnitBase& target, float nHitEffectDelay,
              std::int32_t nHitEffectIndex, std::int32_t nHitSound);

    bool HasHit() const { return mHit; }

    void Update() override;

private:
    void Hit();

    float mHitDelay = 0;
    float mElapsed = 0;
    bool mHit = true;
};
