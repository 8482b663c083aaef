#pragma once

#include "engine/ui/ProgressBar.h"

namespace engine::ui {

// A bar of a given size that slides along its background: the size is the visible share of a scroll view's
// content, the value where the view stands in it. Pressing beside the bar brings its centre to the touch;
// dragging moves it with the touch.
class ScrollBar : public ProgressBar {
public:
    float GetBarSize() const { return mBarSize; }
    // Clamped to 0..1.
    void SetBarSize(float size);

    void ForceUpdate() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

private:
    // Where the bar starts across the background, 0..1 - size.
    float BarStart() const { return ToFraction(GetValue()) * (1 - mBarSize); }
    void SetBarStart(float start);

    float mBarSize = 1;
    float mGrab = 0;  // the touch's distance from the bar's start, as a fraction of the background
};

}  // namespace engine::ui
