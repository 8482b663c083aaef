/*
 * Registers handlers under the message names that animation data uses and passes the events on to
 * the effect manager, the sound manager or the battle camera. These are looked up when an event
 * fires, not in Awake, so they may appear or go away in between; an event whose target is absent
 * does nothing.
 */
#include "services/EffectAniEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/CameraShakePlayer.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

void EffectAniEvent::Awake() {
    RegisterMessage("CreateEffect", std::function<void(int)>([this](int index) { CreateEffect(index); }));
    RegisterMessage("PlaySound", std::function<void(int)>([this](int index) { PlaySound(index); }));
    RegisterMessage("OnCameraShakeEvent",
                    std::function<void(int)>([this](int index) { OnCameraShakeEvent(index); }));
    RegisterMessage("PlayCameraShake", std::function<void(int)>([this](int type) { PlayCameraShake(type); }));
}

void EffectAniEvent::CreateEffect(int index) {
    EffectManager* effects = EffectManager::Instance();
    engine::GameObject* effect = effects ? effects->GetPoolOrInstanceObject(index, nullptr) : nullptr;
    if (effect) {
        // Only the position is copied, at this moment; rotation and scale stay as the effect has
        // them.
        effect->GetTransform().SetPosition(GetTransform().GetPosition());
    }
}

void EffectAniEvent::PlaySound(int index) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(index, false);
    }
}

void EffectAniEvent::OnCameraShakeEvent([[maybe_unused]] int index) {}

void EffectAniEvent::PlayCameraShake(int shakeType) {
    if (CameraShakePlayer* player = CameraShakePlayer::GetCurrent()) {
        player->PlayCameraShake(shakeType);
    }
}
