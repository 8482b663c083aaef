/*
 * Turns presses and drags into the bar's value, clamping the touch's fraction to 0 to 1; a release
 * only calls RunDragFinished.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

void Slider::OnPress(bool pressed) {
    if (pressed) {
        SetValueFromTouch();
    } else {
        RunDragFinished();
    }
}

void Slider::OnDrag(Vector2) {
    SetValueFromTouch();
}

void Slider::SetValueFromTouch() {
    float fraction = 0;
    if (TouchFraction(fraction)) {
        SetValue(ToFraction(Mathf::Clamp01(fraction)));
    }
}

}  // namespace engine::ui
