/*
 * Turns a clamped value into the size and position of a foreground widget and the position of a
 * thumb along a background. Setters store their part and call the virtual ForceUpdate, which
 * reduces the value and fill direction to fractions measured from the left or bottom edge and
 * passes them to Layout. TouchFraction goes the other way, from a touch to such a fraction.
 * Handlers are run through Run, with sCurrent set to this bar.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CurrentScope.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// Sets one axis (x when horizontal, else y) of a vector.
Vector3 WithAxis(Vector3 v, bool horizontal, float value) {
    (horizontal ? v.x : v.y) = value;
    return v;
}

float Axis(Vector2 v, bool horizontal) {
    return horizontal ? v.x : v.y;
}

// The background's drawn extent along one axis.
struct Span {
    float start;
    float length;
};

// The span is in the background's own local units, so its children, the foreground and the thumb,
// can be placed with these numbers directly.
Span SpanOf(const Widget& background, bool horizontal) {
    const LocalRect rect = background.GetDrawingDimensions();
    return horizontal ? Span{rect.left, rect.Width()} : Span{rect.bottom, rect.Height()};
}

}  // namespace

void ProgressBar::SetValue(float value) {
    const float clamped = Mathf::Clamp01(value);
    if (clamped == mValue) {
        return;
    }
    mValue = clamped;
    // The display is laid out first, so the handlers already find the new value and a matching
    // foreground.
    ForceUpdate();
    Run(mOnChange);
}

void ProgressBar::SetFillDirection(FillDirection direction) {
    const bool wasHorizontal = IsHorizontal();
    mFillDirection = direction;
    if (wasHorizontal != IsHorizontal()) {
        // The old fill sized the foreground along the axis it no longer fills: it covers the background
        // there.
        CoverAcross(wasHorizontal);
    }
    ForceUpdate();
}

void ProgressBar::CoverAcross(bool horizontal) {
    const Widget* background = mBackground.Get();
    Widget* foreground = mForeground.Get();
    if (!background || !foreground) {
        return;
    }
    const auto [start, length] = SpanOf(*background, horizontal);
    Vector2 size = foreground->GetSize();
    (horizontal ? size.x : size.y) = length;
    foreground->SetSize(size);
    const float pivot = Axis(foreground->GetPivotOffset(), horizontal);
    Transform& transform = foreground->GetTransform();
    transform.SetLocalPosition(
        WithAxis(transform.GetLocalPosition(), horizontal, start + Axis(size, horizontal) * pivot));
}

void ProgressBar::SetBackground(Widget* background) {
    mBackground = Ref<Widget>(background);
    ForceUpdate();
}

void ProgressBar::SetForeground(Widget* foreground) {
    mForeground = Ref<Widget>(foreground);
    ForceUpdate();
}

void ProgressBar::SetThumb(Transform* thumb) {
    mThumb = Ref<Transform>(thumb);
    ForceUpdate();
}

bool ProgressBar::IsHorizontal() const {
    return mFillDirection == FillDirection::LeftToRight || mFillDirection == FillDirection::RightToLeft;
}

bool ProgressBar::IsInverted() const {
    return mFillDirection == FillDirection::RightToLeft || mFillDirection == FillDirection::TopToBottom;
}

void ProgressBar::ForceUpdate() {
    // A value of 0.3 filling right to left becomes fraction 0.7: the foreground covers 0.7 to 1
    // and the thumb sits at 0.7, the moving edge of the fill.
    const float fraction = ToFraction(mValue);
    Layout(IsInverted() ? fraction : 0, IsInverted() ? 1 : fraction, fraction);
}

void ProgressBar::Layout(float from, float to, float thumbFraction) {
    const Widget* background = mBackground.Get();
    // Without a background there is nothing to measure against, so the foreground and thumb stay
    // as they are.
    if (!background) {
        return;
    }
    const bool horizontal = IsHorizontal();
    const auto [start, length] = SpanOf(*background, horizontal);
    if (Widget* foreground = mForeground.Get()) {
        Vector2 size = foreground->GetSize();
        (horizontal ? size.x : size.y) = length * (to - from);
        foreground->SetSize(size);
        const float pivot = Axis(foreground->GetPivotOffset(), horizontal);
        Transform& transform = foreground->GetTransform();
        // The position includes the pivot's share of the size: on a background starting at -100
        // and 200 long, a fill from 0.7 to 1 with pivot 0.5 gets size 60 and position -100 + 140 +
        // 30 = 70.
        transform.SetLocalPosition(WithAxis(transform.GetLocalPosition(), horizontal,
                                            start + length * from + Axis(size, horizontal) * pivot));
    }
    if (Transform* thumb = mThumb.Get()) {
        thumb->SetLocalPosition(
            WithAxis(thumb->GetLocalPosition(), horizontal, start + length * thumbFraction));
    }
}

bool ProgressBar::TouchFraction(float& fraction) const {
    const UITouch* touch = UICamera::GetCurrentTouch();
    const Camera* camera = UICamera::GetEventCamera();
    const Widget* background = mBackground.Get();
    if (!touch || !camera || !background) {
        return false;
    }
    const Vector3 world = camera->ScreenToWorldPoint({touch->pos.x, touch->pos.y, 0});
    const Vector3 local = background->GetTransform().InverseTransformPoint(world);
    const bool horizontal = IsHorizontal();
    const Span span = SpanOf(*background, horizontal);
    const float along = horizontal ? local.x : local.y;
    // A touch past either end gives a fraction below 0 or above 1, which callers must expect; a
    // background without length gives 0 instead of a division by zero.
    fraction = span.length != 0 ? (along - span.start) / span.length : 0;
    return true;
}

void ProgressBar::RunDragFinished() {
    Run(mOnDragFinished);
}

void ProgressBar::Run(const HandlerList& handlers) {
    const CurrentScope<ProgressBar> current(sCurrent, this);
    RunHandlers(handlers, &GetGameObject());
}

}  // namespace engine::ui
