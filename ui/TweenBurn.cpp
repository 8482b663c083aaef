/*
 * Writes each tween step as a burn intensity to the sprite on the same object.
 */
#include "ui/TweenBurn.h"

#include "engine/core/Math.h"

UISpriteBurn* TweenBurn::Target() {
    // The flag records the search itself, so a missing sprite is not searched for again.
    if (!mCached) {
        mCached = true;
        mSpriteBurn = GetComponent<UISpriteBurn>();
    }
    return mSpriteBurn.Get();
}

float TweenBurn::GetValue() {
    const UISpriteBurn* sprite = Target();
    return sprite ? sprite->GetBurnIntensity() : 0;
}

void TweenBurn::SetValue(float amount) {
    if (UISpriteBurn* sprite = Target())
        sprite->SetBurnIntensity(amount);
}

void TweenBurn::OnUpdate(float factor, bool /*isFinished*/) {
    // Clamped, so an overshooting easing never burns past `to`.
    SetValue(engine::Mathf::Lerp(from, to, factor));
}
