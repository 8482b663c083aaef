#pragma once

#include "engine/core/Behaviour.h"

// Plays the camera-shake presets that effect animations ask for. The battle's camera manager derives from it
// and registers itself while a battle runs, so effects reach the battle camera without depending on the
// battle.
class CameraShakePlayer : public engine::Behaviour {
public:
    // shakeType: a value of the battle's camera-shake types; unknown values play nothing.
    virtual void PlayCameraShake(int shakeType) = 0;

    // The registered player; null when none is registered or it has been destroyed.
    static CameraShakePlayer* GetCurrent();
    // Null unregisters.
    static void SetCurrent(CameraShakePlayer* player);
};
