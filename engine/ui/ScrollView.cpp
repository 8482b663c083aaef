/*
 * Scrolls content by moving the view's own transform and shifting its panel's clip offset the
 * opposite way, so the visible window stays put while the content slides through it. Drags move
 * the content directly and build up momentum; wheel and pan input only add momentum, which
 * LateUpdate spends frame by frame. Limits come from comparing the cached content bounds with the
 * panel's clip region, both in the view's local space, and a spring brings stray content back.
 * Scroll bars are written from the position and also drive it, with mUpdatingBars keeping the two
 * directions from feeding each other.
 */
#include "engine/ui/ScrollView.h"

#include <exception>

#include "engine/core/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Spring.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetBounds.h"

namespace engine::ui {
namespace {

// Momentum below this (units per second) has died away.
constexpr float kRestMomentum = 1;
// A constraint shorter than this is not worth a move.
constexpr float kMinConstraintSqr = 0.1f;

// Equal ends give 0 instead of a division by zero. The ends may also come in falling order, as
// they do when the content is smaller than the view.
float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Mathf::Clamp01((value - from) / (to - from));
}

// A world point in the space the object's local position is given in.
Vector3 InParentSpace(const Transform& transform, Vector3 world) {
    const Transform* parent = transform.GetParent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace

Panel* ScrollView::GetPanel() const {
    return GetGameObject().GetComponent<Panel>();
}

Bounds ScrollView::CalculateBounds() const {
    // The content below the view; a widget on the view's own object is its frame, not content.
    Bounds bounds;
    const Transform& self = GetTransform();
    for (int i = 0; i < self.GetChildCount(); ++i) {
        bounds.Encapsulate(WidgetBounds::CalculateRelative(self, *self.GetChild(i)));
    }
    return bounds;
}

// The bounds are relative to the view itself, so scrolling leaves them valid. Changes to the
// content do not show until InvalidateBounds is called, as a press and UpdateScrollbars(true) do.
const Bounds& ScrollView::GetBounds() {
    if (!mBoundsValid) {
        mBounds = CalculateBounds();
        mBoundsValid = true;
    }
    return mBounds;
}

void ScrollView::SetHorizontalScrollBar(ProgressBar* bar) {
    mHorizontalBar = Ref<ProgressBar>(bar);
    FollowBar(bar);
}

void ScrollView::SetVerticalScrollBar(ProgressBar* bar) {
    mVerticalBar = Ref<ProgressBar>(bar);
    FollowBar(bar);
}

void ScrollView::FollowBar(ProgressBar* bar) {
    if (bar) {
        // The handler holds a Ref rather than a bare pointer because the bar may outlive the view.
        bar->GetOnChange().push_back([self = Ref<ScrollView>(this)] {
            if (ScrollView* view = self.Get()) {
                view->OnScrollBarChanged();
            }
        });
    }
}

void ScrollView::SetCenterOnChild(CenterOnChild* center) {
    mCenterOnChild = Ref<CenterOnChild>(center);
}

Vector3 ScrollView::ConstrainToMovement(Vector3 offset) const {
    switch (mMovement) {
        case Movement::Horizontal:
            return {offset.x, 0, 0};
        case Movement::Vertical:
            return {0, offset.y, 0};
        case Movement::Unrestricted:
            return {offset.x, offset.y, 0};
    }
    return {};
}

// The stretch of the view's local space inside the clip region along one axis. The offset counts
// here whatever the clipping mode, and enclosing panels are not considered, unlike in the panel's
// GetFinalClipRegion.
ScrollView::ViewRange ScrollView::View(bool horizontal) const {
    const Panel* panel = GetPanel();
    if (!panel) {
        return {};
    }
    const Vector2 centre = panel->GetClipCenter() + panel->GetClipOffset();
    const Vector2 half = panel->GetClipSize() * 0.5f;
    return horizontal ? ViewRange{centre.x - half.x, centre.x + half.x}
                      : ViewRange{centre.y - half.y, centre.y + half.y};
}

void ScrollView::Press(bool pressed) {
    const UITouch* touch = UICamera::GetCurrentTouch();
    if (pressed) {
        mPressed = true;
        mDragStarted = false;
        // A touch catches moving content: both the fling and a running spring stop, and the bounds
        // are measured afresh for the drag to come.
        mMomentum = {};
        mLastTouchPos = touch ? touch->pos : Vector2{};
        DisableSpring();
        InvalidateBounds();
        return;
    }
    // A release without a press seen by this view must not recentre the content or start a spring.
    if (!mPressed) {
        return;
    }
    mPressed = false;
    CenterOnChild* center = mCenterOnChild.Get();
    // Recentring on a child takes the place of the spring back into bounds; both would choose a
    // resting place for the same content.
    if (center && center->IsActiveAndEnabled()) {
        center->Recenter();
    } else if (mRestrictWithinPanel) {
        RestrictWithinBounds(false);
    }
    if (mDragStarted) {
        // Cleared before the handler runs, so a press without any drag never reports a finished
        // one and a handler sees the drag as over.
        mDragStarted = false;
        Run(mOnDragFinished);
    }
}

void ScrollView::Drag() {
    const UITouch* touch = UICamera::GetCurrentTouch();
    const Camera* camera = UICamera::GetEventCamera();
    if (!mPressed || !touch || !camera) {
        return;
    }
    const Vector3 from = camera->ScreenToWorldPoint({mLastTouchPos.x, mLastTouchPos.y, 0});
    const Vector3 to = camera->ScreenToWorldPoint({touch->pos.x, touch->pos.y, 0});
    mLastTouchPos = touch->pos;
    const Transform& transform = GetTransform();
    // The local position is given in the parent's space, so both touch points are taken there
    // before subtracting. Taking the difference cancels any fixed shift between touch and content.
    const Vector3 offset = ConstrainToMovement(InParentSpace(transform, to) - InParentSpace(transform, from));
    if (!mDragStarted) {
        mDragStarted = true;
        Run(mOnDragStarted);
    }
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime > 0) {
        // Smoothed, so one jerky frame does not decide the fling.
        const Vector3 velocity = offset * (1 / deltaTime) * (mMomentumAmount / 35);
        // With a momentum amount of 35, moving 10 units in 0.02 seconds is a velocity of 500:
        // momentum goes from 0 to 335, and after a second such frame to about 446.
        mMomentum = mMomentum + (velocity - mMomentum) * 0.67f;
    }
    // Tells LateUpdate that the touch moved this frame, so that the momentum just gathered is not
    // dampened at once.
    mLastDragFrame = Time::FrameCount();
    mMoving = true;
    MoveRelative(offset);
}

void ScrollView::Scroll(float delta) {
    if (mScrollWheelFactor == 0 || delta == 0) {
        return;
    }
    DisableSpring();
    // A notch away from the user brings back what lies before: content moves down, or right.
    const float momentum = delta * mScrollWheelFactor * kWheelMomentum;
    // Momentum adds up over several notches; nothing moves until LateUpdate, and while the view is
    // pressed the momentum only fades.
    mMomentum += mMovement == Movement::Horizontal ? Vector3{momentum, 0, 0} : Vector3{0, -momentum, 0};
    mMoving = true;
}

void ScrollView::OnPan(Vector2 delta) {
    if (delta == Vector2{}) {
        return;
    }
    DisableSpring();
    // An arrow shows what lies that way: the content moves the other way.
    mMomentum += ConstrainToMovement(Vector3{-delta.x, -delta.y, 0} * (kWheelMomentum / 4));
    mMoving = true;
}

void ScrollView::MoveRelative(Vector3 relative) {
    Shift(relative);
    // No new bounds are needed, as the content keeps its place relative to the view.
    UpdateScrollbars(false);
}

// Transform and clip offset must change together: moving the content up by 30 lowers the offset by
// 30, which leaves the clip region where it was on screen. Moving just one of them would carry the
// window along with the content or slide it over content at rest.
void ScrollView::Shift(Vector3 relative) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + relative);
    if (Panel* panel = GetPanel()) {
        panel->SetClipOffset(panel->GetClipOffset() - Vector2{relative.x, relative.y});
    }
}

// Returns true when a correction was made or a spring was started for one. It does nothing without
// a clipping panel or without content.
bool ScrollView::RestrictWithinBounds(bool instant) {
    const Panel* panel = GetPanel();
    if (!panel || panel->GetClipping() == Panel::Clipping::None) {
        return false;
    }
    const Bounds& bounds = GetBounds();
    if (bounds.empty) {
        return false;
    }
    const Vector3 constraint = ConstrainToMovement(
        panel->CalculateConstrainOffset({bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}));
    // The limit is on the squared length, so corrections up to about 0.32 units are ignored.
    if (constraint.x * constraint.x + constraint.y * constraint.y <= kMinConstraintSqr) {
        return false;
    }
    if (instant) {
        MoveRelative(constraint);
        mMomentum = {};
        return true;
    }
    Vector3 target = GetTransform().GetLocalPosition() + constraint;
    // Whole units keep the content on pixel boundaries once it rests.
    target = {static_cast<float>(Mathf::RoundToInt(target.x)),
              static_cast<float>(Mathf::RoundToInt(target.y)), target.z};
    SpringPanel::Begin(GetGameObject(), target, kSpringBackStrength);
    return true;
}

// Tells how far the view's centre has travelled through its possible range, 0 to 1 from the left
// and from the top. Content from x 0 to 1000 in a view 400 wide lets the centre run from 200 to
// 800, so a centre at 350 gives 0.25.
Vector2 ScrollView::GetDragAmount() {
    const Bounds& bounds = GetBounds();
    const ViewRange x = View(true);
    const ViewRange y = View(false);
    const float halfX = (x.max - x.min) / 2;
    const float halfY = (y.max - y.min) / 2;
    return {InverseLerp(bounds.min.x + halfX, bounds.max.x - halfX, (x.min + x.max) / 2),
            1 - InverseLerp(bounds.min.y + halfY, bounds.max.y - halfY, (y.min + y.max) / 2)};
}

void ScrollView::SetDragAmount(float amountX, float amountY, bool updateScrollbars) {
    const Bounds& bounds = GetBounds();
    const ViewRange x = View(true);
    const ViewRange y = View(false);
    const float halfX = (x.max - x.min) / 2;
    const float halfY = (y.max - y.min) / 2;
    // The reverse of GetDragAmount: in the same example an amount of 0.25 asks for a centre at
    // 350, and from a centre at 500 the content moves right by 150.
    const float targetX = Mathf::Lerp(bounds.min.x + halfX, bounds.max.x - halfX, amountX);
    const float targetY = Mathf::Lerp(bounds.min.y + halfY, bounds.max.y - halfY, 1 - amountY);
    // Moving the content by r moves the view's centre by -r.
    Shift(ConstrainToMovement({(x.min + x.max) / 2 - targetX, (y.min + y.max) / 2 - targetY, 0}));
    if (updateScrollbars) {
        UpdateScrollbars(false);
    }
}

void ScrollView::UpdateScrollbars(bool recalculateBounds) {
    if (recalculateBounds) {
        InvalidateBounds();
    }
    if (!GetPanel() || GetBounds().empty) {
        return;
    }
    // Setting a bar's value runs its change handlers, among them the one added by FollowBar; the
    // flag makes OnScrollBarChanged ignore these calls, which would otherwise move the content
    // again.
    mUpdatingBars = true;
    if (ProgressBar* bar = mHorizontalBar.Get()) {
        UpdateScrollbar(*bar, true);
    }
    if (ProgressBar* bar = mVerticalBar.Get()) {
        UpdateScrollbar(*bar, false);
    }
    mUpdatingBars = false;
}

void ScrollView::UpdateScrollbar(ProgressBar& bar, bool horizontal) {
    const Bounds& bounds = GetBounds();
    const ViewRange view = View(horizontal);
    const float boundsMin = horizontal ? bounds.min.x : bounds.min.y;
    const float boundsMax = horizontal ? bounds.max.x : bounds.max.y;
    const float contentSize = boundsMax - boundsMin;
    const float viewSize = view.max - view.min;
    // Content hidden before (left of, below) and after the view; a vertical bar counts from the top.
    const float contentMin = view.min - boundsMin;
    const float contentMax = boundsMax - view.max;
    const bool inverted = !horizontal;
    float before = 0;
    float after = 0;
    if (contentSize > viewSize) {
        // For a vertical bar with content from -1000 to 0 and a view from -500 to -100, 500 units
        // are hidden below and 100 above: before is 0.5, after 0.1, the value 1 - 0.5 / 0.6, about
        // 0.17, and the bar size 0.4.
        before = Mathf::Clamp01(contentMin / contentSize);
        after = Mathf::Clamp01(contentMax / contentSize);
    } else if (contentSize > 0) {
        // Smaller content hides nothing, so the empty gaps beside it are measured instead: content
        // from 0 to 200 in a view from 0 to 300 gives before 0 and after 0.5.
        before = Mathf::Clamp01(-contentMin / contentSize);
        after = Mathf::Clamp01(-contentMax / contentSize);
    }
    const float hidden = before + after;
    // With next to nothing hidden the ratio would divide by about zero, so the value is a fixed
    // end of the bar.
    const float value =
        inverted ? (hidden > 0.001f ? 1 - before / hidden : 0) : (hidden > 0.001f ? before / hidden : 1);
    bar.SetValue(value);
    // Other kinds of bar have no size to set and show just the value.
    if (auto* scrollBar = dynamic_cast<ScrollBar*>(&bar)) {
        const float shown = contentSize > viewSize || contentSize <= 0
                                ? hidden
                                : Mathf::Clamp01(before / contentSize) + Mathf::Clamp01(after / contentSize);
        scrollBar->SetBarSize(1 - shown);
    }
}

void ScrollView::OnScrollBarChanged() {
    if (mUpdatingBars) {
        return;
    }
    const Vector2 amount = GetDragAmount();
    const ProgressBar* horizontal = mHorizontalBar.Get();
    const ProgressBar* vertical = mVerticalBar.Get();
    // An axis without a bar keeps its present amount. The bars are not written back, since they
    // are the source of this move.
    SetDragAmount(horizontal ? horizontal->GetValue() : amount.x, vertical ? vertical->GetValue() : amount.y,
                  false);
}

// The spring is switched off rather than removed; left running, it would keep pulling the content
// towards its old target against the new input.
void ScrollView::DisableSpring() {
    if (SpringPanel* spring = GetGameObject().GetComponent<SpringPanel>()) {
        spring->SetEnabled(false);
    }
}

void ScrollView::Start() {
    UpdateScrollbars(true);
}

void ScrollView::LateUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    if (mPressed) {
        // Held still, the fling fades.
        if (mLastDragFrame != Time::FrameCount()) {
            Spring::Dampen(mMomentum, kMomentumDamping, deltaTime);
        }
        return;
    }
    if (mMomentum.Magnitude() > kRestMomentum) {
        // Dampen both fades the momentum and yields this frame's movement, which is why the held
        // case above can call it and drop the result.
        MoveRelative(ConstrainToMovement(Spring::Dampen(mMomentum, kMomentumDamping, deltaTime)));
        if (mRestrictWithinPanel) {
            RestrictWithinBounds(false);
        }
        return;
    }
    mMomentum = {};
    const SpringPanel* spring = GetGameObject().GetComponent<SpringPanel>();
    // A spring still at work counts as movement, so the stop is reported once the content truly
    // rests, and once per movement.
    if ((spring && spring->IsEnabled()) || !mMoving) {
        return;
    }
    // Cleared before the handler runs, so a handler that sets the view moving again is not undone.
    mMoving = false;
    Run(mOnStoppedMoving);
}

void ScrollView::Run(const Handler& handler) {
    if (!handler) {
        return;
    }
    // The copy keeps the function alive while it runs, even if it replaces the very handler it was
    // started from.
    const Handler running = handler;
    try {
        running();
    } catch (const std::exception& exception) {
        Debug::LogException(exception, &GetGameObject());
    }
}

}  // namespace engine::ui
