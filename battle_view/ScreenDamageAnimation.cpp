/*
 * Passes a damage flash through an event to whichever overlays are enabled, so the static caller
 * needs no instance. Each overlay turns the event into an animator bool, and LateUpdate reads that
 * bool back to show the cover and fit it to the camera.
 */
#include "battle_view/ScreenDamageAnimation.h"

#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/IEvent.h"
#include "ui/UIEventBase.h"

void ScreenDamageAnimation::ShowScreenDamageAnimation() {
    const BoolEventData on(true);
    UIEvent::Invoke<EventScreenDamageAnimation>(&on);
    engine::Tweens::DelayedCall(kFlashSeconds, [] {
        // The delayed call builds its own payload, as the one above is gone when the function
        // returns.
        const BoolEventData off(false);
        UIEvent::Invoke<EventScreenDamageAnimation>(&off);
    });
}

void ScreenDamageAnimation::OnEnable() {
    mSubscription = UIEvent::AddEvent<EventScreenDamageAnimation>([this](const IEvent* payload) {
        const auto* value = dynamic_cast<const BoolEventData*>(payload);
        // A missing payload or one of another type counts as off.
        OnDamage(value && value->mValue);
    });
}

void ScreenDamageAnimation::OnDisable() {
    // The handler captures this, so the subscription must not outlive the enabled time.
    mSubscription.Reset();
}

void ScreenDamageAnimation::OnDamage(bool on) {
    engine::Animator* flash = animator.Get();
    if (!flash) {
        return;
    }
    // Off first, so a flash already on starts over.
    flash->SetBool(kDamageBool, false);
    if (on) {
        flash->SetBool(kDamageBool, true);
    }
}

bool ScreenDamageAnimation::IsFlashing() const {
    const engine::Animator* flash = animator.Get();
    return flash && flash->GetBool(kDamageBool);
}

void ScreenDamageAnimation::LateUpdate() {
    engine::SpriteRenderer* cover = overlay.Get();
    if (!cover) {
        return;
    }
    cover->SetEnabled(IsFlashing());
    // The orthographic size is half the view's height: 540 at an aspect of 16:9 gives a cover of
    // 1920 by 1080.
    if (const engine::Camera* camera = boardCamera.Get()) {
        // The whole view, wherever the camera looks.
        const float height = 2 * camera->GetOrthographicSize();
        const engine::Vector3 eye = camera->GetTransform().GetPosition();
        cover->GetTransform().SetPosition({eye.x, eye.y, 0});
        cover->SetSize({height * camera->GetAspect(), height});
    }
}
