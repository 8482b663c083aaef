#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UIEvent.h"

namespace engine {
class Animator;
class Camera;
class SpriteRenderer;
}  // namespace engine

// The full-screen damage flash over the board: on while the animator's "_Damage" is set. The flash follows
// the screen damage event while the overlay is shown.
class ScreenDamageAnimation : public engine::Behaviour {
public:
    static constexpr float kFlashSeconds = 0.35f;
    static constexpr const char* kDamageBool = "_Damage";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> overlay;
    engine::Ref<engine::Camera> boardCamera;

    // Raises the event on, and off again 0.35 s (scaled) later; a second flash restarts it.
    static void ShowScreenDamageAnimation();

    bool IsFlashing() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnDamage(bool on);

    UIEvent::Subscription mSubscription;
};
