/*
 * Hover, press, enable and disable events are turned into a state and passed to SetState, which
 * notes the target's resting colour and has ShowStateColor set or fade the tinted one. Clicks take
 * a separate path, from OnClick through Click to the handlers, guarded by a current-button pointer
 * that all buttons share.
 */
#include "engine/ui/Button.h"

#include "engine/core/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CurrentScope.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

void Button::SetState(State state, bool immediate) {
    // Compares with the old state, so it must run before mState is assigned.
    mTransitionPending = !immediate && state != mState;
    // During a fade the target shows an in-between colour; taking that as the resting colour would
    // make the tint drift with repeated hovering.
    if (mState == State::Normal && state != State::Normal && mTarget && !IsFading()) {
        mRestColor = mTarget->GetColor();
    }
    mState = state;
    ShowStateColor(immediate);
}

void Button::SetTweenTarget(Widget* target) {
    mTarget = Ref<Widget>(target);
    // The fade and resting colour belong to the old target. The new one is left untinted until the
    // button next leaves Normal.
    mFade = Ref<TweenColor>();
    mRestColor.reset();
}

bool Button::IsFading() const {
    return mFade && mFade->IsEnabled();
}

void Button::ShowStateColor(bool immediate) {
    Widget* target = mTarget.Get();
    if (!target || !mRestColor) {
        return;
    }
    const Color tint = GetStateTint(mState);
    const Color rest = *mRestColor;
    // A resting red of 0.8 under the default pressed tint of 0.7 shows as 0.56.
    const Color shown{rest.r * tint.r, rest.g * tint.g, rest.b * tint.b, rest.a * tint.a};
    if (immediate || mDuration <= 0) {
        // A fade still running is stopped first, so that it does not compete with the colour set
        // here.
        if (mFade) {
            mFade->SetEnabled(false);
        }
        target->SetColor(shown);
        return;
    }
    if (!mFade) {
        GameObject& object = target->GetGameObject();
        // A TweenColor already on the target's object is reused, its duration and end colours
        // overwritten.
        TweenColor* fade = object.GetComponent<TweenColor>();
        mFade = Ref<TweenColor>(fade ? fade : &object.AddComponent<TweenColor>());
    }
    mFade->SetDuration(mDuration);
    // Starting from the colour on show lets an interrupted fade turn round without a jump.
    mFade->from = target->GetColor();
    mFade->to = shown;
    mFade->ResetToBeginning();
    mFade->PlayForward();
}

bool Button::GetIsEnabled() const {
    if (!IsEnabled()) {
        return false;
    }
    const BoxCollider2D* collider = GetGameObject().GetComponent<BoxCollider2D>();
    return !collider || collider->IsEnabled();
}

void Button::SetIsEnabled(bool enabled) {
    if (BoxCollider2D* collider = GetGameObject().GetComponent<BoxCollider2D>()) {
        collider->SetEnabled(enabled);
    }
    SetState(enabled ? State::Normal : State::Disabled, false);
}

void Button::Click() {
    if (mState == State::Disabled) {
        return;
    }
    RunHandlers(mOnClick, &GetGameObject());
}

void Button::OnClick() {
    // A click raised from inside a running handler finds sCurrent set and is dropped, even if it
    // is for another button.
    if (sCurrent || !GetIsEnabled()) {
        return;
    }
    const CurrentScope<Button> current(sCurrent, this);
    Click();
}

void Button::OnHover(bool over) {
    if (GetIsEnabled()) {
        SetState(over ? State::Hover : State::Normal, false);
    }
}

void Button::OnPress(bool pressed) {
    if (!GetIsEnabled()) {
        return;
    }
    if (pressed) {
        SetState(State::Pressed, false);
        return;
    }
    // A mouse released over the button still hovers it; a lifted finger hovers nothing.
    const UITouch* touch = UICamera::GetCurrentTouch();
    const bool hovered = touch && touch->IsMouse() && UICamera::Raycast(touch->pos) == &GetGameObject();
    SetState(hovered ? State::Hover : State::Normal, false);
}

void Button::OnEnable() {
    if (GetIsEnabled()) {
        // A button enabled under the pointer starts hovered, without a fade.
        SetState(UICamera::GetHoveredObject() == &GetGameObject() ? State::Hover : State::Normal, true);
    } else {
        SetState(State::Disabled, true);
    }
}

void Button::OnDisable() {
    // Immediate, so the target gets its resting colour back at once instead of depending on a
    // fade.
    SetState(State::Normal, true);
}

}  // namespace engine::ui
