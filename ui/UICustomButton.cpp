/*
 * Gates the toolkit button's click behind one check and adds a sound and a state callback to the
 * base behaviour.
 */
#include "ui/UICustomButton.h"

#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"
#include "ui/UIHost.h"

void UICustomButton::SetState(State state, bool immediate) {
    Button::SetState(state, immediate);
    if (mCallState)
        mCallState(state, immediate);
}

bool UICustomButton::CanClick() const {
    const int touch = engine::ui::UICamera::GetCurrentTouchID();
    return !GetCurrent() && GetIsEnabled() && touch != engine::ui::UITouch::kRightMouse &&
           touch != engine::ui::UITouch::kMiddleMouse;
}

void UICustomButton::OnClick() {
    if (!CanClick())
        return;
    // The sound index is read after the handlers have run, so a handler that changes it affects
    // this same click.
    Button::OnClick();
    if (mSoundIndex >= 0)
        UIHost::Get().PlaySound(mSoundIndex);
}
