/*
 * Lays out a bar covering a given share of the background and turns presses and drags into a value
 * by way of the bar's start, with mGrab holding the touched spot of the bar under the touch.
 */
#include "engine/ui/ScrollBar.h"

namespace engine::ui {

void ScrollBar::SetBarSize(float size) {
    const float clamped = Mathf::Clamp01(size);
    if (clamped != mBarSize) {
        mBarSize = clamped;
        ForceUpdate();
    }
}

void ScrollBar::ForceUpdate() {
    const float start = BarStart();
    Layout(start, start + mBarSize, start + mBarSize / 2);
}

void ScrollBar::OnPress(bool pressed) {
    if (!pressed) {
        RunDragFinished();
        return;
    }
    float fraction = 0;
    if (!TouchFraction(fraction)) {
        return;
    }
    const float start = BarStart();
    const bool onBar = fraction >= start && fraction <= start + mBarSize;
    mGrab = onBar ? fraction - start : mBarSize / 2;
    SetBarStart(fraction - mGrab);
}

void ScrollBar::OnDrag(Vector2) {
    float fraction = 0;
    if (TouchFraction(fraction)) {
        SetBarStart(fraction - mGrab);
    }
}

void ScrollBar::SetBarStart(float start) {
    // A bar filling the whole background has nowhere to go.
    if (mBarSize >= 1) {
        return;
    }
    // Undoes BarStart: with size 0.2 the start can run from 0 to 0.8, so a start of 0.4 gives
    // value 0.5.
    SetValue(ToFraction(Mathf::Clamp01(start / (1 - mBarSize))));
}

}  // namespace engine::ui
