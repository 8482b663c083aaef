#pragma once

#include "engine/core/Behaviour.h"

// Turns the animation events of effect templates into effects, sounds and camera shakes. The animation data
// calls the messages by these names, each with one integer argument.
class EffectAniEvent : public engine::Behaviour {
public:
    void Awake() override;

    // Shows the effect of that id at this object's world position.
    void CreateEffect(int index);
    // Plays the sound of that id once.
    void PlaySound(int index);
    // Kept for older animation data; does nothing.
    void OnCameraShakeEvent(int index);
    // Asks the running battle's camera to play that shake; nothing outside a battle.
    void PlayCameraShake(int shakeType);
};
