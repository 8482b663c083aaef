#pragma once

#include <cstdint>
#include <string_view>

#include "battle/StatManager.h"

class UnitBase;

// How a board unit shows itself: badges, buff icons, markers, its lunge and its effects. The battle screen's
// chip implements it; a headless battle keeps these silent defaults. Nothing here decides a rule or a wait:
// the unit's rules time every step themselves.
class IBoardUnitView {
public:
    virtual ~IBoardUnitView() = default;

    virtual void ShowStats(std::int32_t /*atk*/, std::int32_t /*hp*/) {}
    virtual void DrawBuffUI(const StatManager& /*stats*/) {}
    virtual void DrawPassiveUI(bool /*shown*/) {}
    virtual void SetHighlightingEnabled(bool /*enabled*/) {}
    virtual void SetSleepingEnabled(bool /*enabled*/) {}
    virtual void SetAfterAttackEffectEnable(bool /*enabled*/) {}
    // Fires that animation trigger of the chip.
    virtual void SetPlayAnimation(std::string_view /*trigger*/) {}
    // An effect of the effect table at the unit.
    virtual void ShowEffect(std::int32_t /*effectId*/) {}
    // The lunge toward the target starts; the rules call back at the hit and at the return themselves.
    virtual void PlayLunge(const UnitBase& /*target*/, std::string_view /*trigger*/,
                           std::int32_t /*hitEffect*/) {}
    virtual void Hide() {}
};
