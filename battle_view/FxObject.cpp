/*
 * Init stores the targets and hit values and restarts the clock; Update counts up to the delay and
 * then calls Hit once. mHit is the latch between them: it starts true, so an object that was not
 * initialised does nothing, and a new Init with a delay above 0 arms it again.
 */
#include "battle_view/FxObject.h"

#include "battle/PlayerInfo.h"
#include "battle/UnitBase.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/UICardItem3D_VFX.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

void FxObject::Init(const RuntimeCardPtr& sCard, const std::vector<UnitBase*>& lTarget, float nHitEffectDelay,
                    std::int32_t nHitEffectIndex, std::int32_t nHitSound) {
    // Held as Refs because a unit may be gone by the time the delay ends; Hit skips such a target.
    m_lTarget.assign(lTarget.begin(), lTarget.end());
    if (UICardItem3D_VFX* card = drawCard.Get(); card && sCard) {
        card->Init(sCard);
    }
    if (engine::Transform* turned = reversalTransform.Get()) {
        const auto owner = sCard ? sCard->GetOwnerPlayer() : nullptr;
        const bool enemy = owner && !owner->isMyteam;
        // Written in both cases, so an object turned to 180 degrees for an enemy card goes back to
        // 0 when it is next used for a local one.
        turned->SetLocalRotation(engine::Quaternion::Euler({0, onReversal && enemy ? 180.0f : 0.0f, 0}));
    }
    mHitEffectIndex = nHitEffectIndex;
    mHitSound = nHitSound;
    mHitDelay = nHitEffectDelay;
    mElapsed = 0;
    // No delay, no hit: the effect is only shown.
    mHit = mHitDelay <= 0;
}

void FxObject::Init(const RuntimeCardPtr& sCard, UnitBase& target, float nHitEffectDelay,
                    std::int32_t nHitEffectIndex, std::int32_t nHitSound) {
    Init(sCard, std::vector<UnitBase*>{&target}, nHitEffectDelay, nHitEffectIndex, nHitSound);
}

void FxObject::Update() {
    if (mHit) {
        return;
    }
    mElapsed += engine::Time::DeltaTime();
    if (mElapsed >= mHitDelay) {
        mHit = true;
        Hit();
    }
}

void FxObject::Hit() {
    EffectManager* effects = EffectManager::Instance();
    SoundManager* sounds = SoundManager::Instance();
    for (const engine::Ref<UnitBase>& held : m_lTarget) {
        const UnitBase* target = held.Get();
        if (!target) {
            continue;
        }
        // An index of 0 or less means no hit effect, and the sound below has its own test. Both
        // run per remaining target, so three targets start the sound three times.
        if (mHitEffectIndex > 0 && effects) {
            effects->ShowEffect(mHitEffectIndex, BattleSideView::EffectAnchorOf(*target), nullptr, true);
        }
        if (mHitSound > 0 && sounds) {
            sounds->PlaySound(mHitSound, false);
        }
    }
}
