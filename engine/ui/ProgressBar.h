#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class Widget;

// A value from 0 to 1 shown as a filled foreground over a background (and a thumb placed along it). Change
// handlers run, in the order added, whenever the value changes; the drag-finished list is for the kinds the
// user drags (Slider, ScrollBar).
class ProgressBar : public Behaviour, public UIEventHandler {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // The bar whose change or drag-finished handlers are running; null outside them.
    static ProgressBar* GetCurrent() { return sCurrent; }

    float GetValue() const { return mValue; }
    // Clamped to 0..1; the display follows and the change handlers run when the value changed.
    void SetValue(float value);
    FillDirection GetFillDirection() const { return mFillDirection; }
    void SetFillDirection(FillDirection direction);
    void SetBackground(Widget* background);
    void SetForeground(Widget* foreground);
    void SetThumb(Transform* thumb);
    Widget* GetBackground() const { return mBackground.Get(); }
    Widget* GetForeground() const { return mForeground.Get(); }

    HandlerList& GetOnChange() { return mOnChange; }
    HandlerList& GetOnDragFinished() { return mOnDragFinished; }

    // Redraws the foreground and thumb for the value.
    virtual void ForceUpdate();

    void Start() override { ForceUpdate(); }

protected:
    bool IsHorizontal() const;
    bool IsInverted() const;
    // The value as a place across the background, 0..1 from its left (bottom) edge.
    float ToFraction(float value) const { return IsInverted() ? 1 - value : value; }
    // The current touch's place across the background along the fill axis (0..1 from its left or bottom
    // edge, not clamped); false without a touch or background.
    bool TouchFraction(float& fraction) const;
    // The foreground covers [from, to] of the background along the fill axis and the thumb sits at the thumb
    // fraction; both are children of the background.
    void Layout(float from, float to, float thumbFraction);
    void RunDragFinished();

private:
    void Run(const HandlerList& handlers);
    // The foreground spans the whole background along that axis.
    void CoverAcross(bool horizontal);

    static inline ProgressBar* sCurrent = nullptr;

    float mValue = 1;
    FillDirection mFillDirection = FillDirection::LeftToRight;
    Ref<Widget> mBackground;
    Ref<Widget> mForeground;
    Ref<Transform> mThumb;
    HandlerList mOnChange;
    HandlerList mOnDragFinished;
};

}  // namespace engine::ui
