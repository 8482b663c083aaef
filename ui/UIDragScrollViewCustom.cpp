/*
 * Turns press, drag, wheel and pan events into scrolling of up to two scroll views or into zooming
 * of a scale root. Drag, wheel and pan first go through ZoomCheck, and an event that zoomed is not
 * scrolled. ZoomCheck takes its target from a pending request or from ZoomStep, clamps it and lets
 * ZoomTo apply it. The direction lock lives from the first drag after a press until the release,
 * and the last mouse position from one right-button check to the next.
 */
#include "ui/UIDragScrollViewCustom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "foundation/UIExtension.h"

namespace {

// Marks mAfterScale as holding no request; it has to match the field's initial value and lie
// outside the range of real scales.
constexpr float kNoPendingScale = -1;

using engine::ui::ScrollView;

// Stops a spring still carrying the view, letting its owner know it is over.
void EndSpring(ScrollView& scrollView) {
    engine::ui::SpringPanel* spring = scrollView.GetGameObject().GetComponent<engine::ui::SpringPanel>();
    // A spring that is already disabled has ended, so its callback must not run again.
    if (!spring || !spring->IsEnabled()) {
        return;
    }
    if (const auto& onFinished = spring->GetOnFinished()) {
        onFinished();
    }
    spring->SetEnabled(false);
}

}  // namespace

void UIDragScrollViewCustom::OnPress(bool pressed) {
    mPressed = pressed;
    ScrollView* main = GetScrollView();
    // The release clean-up comes before the enabled check, so a component disabled in mid-drag
    // doesn't carry an old direction or mouse position into the next press.
    if (!pressed) {
        if (mIsOnlyOneWayScroll) {
            mIsDecidedDirection = false;
            if (main) {
                main->SetMovement(ScrollView::Movement::Vertical);
            }
        }
        mLastMousePos.reset();
    }
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (main) {
        if (pressed) {
            main->SetMovement(ScrollView::Movement::Unrestricted);
            main->SetCurrentMomentum({});
            EndSpring(*main);
        }
        main->Press(pressed);
    }
    if (ScrollView* second = mScrollView_Horizontal.Get()) {
        second->Press(pressed);
    }
}

void UIDragScrollViewCustom::OnDrag(engine::Vector2 delta) {
    if (!IsActiveAndEnabled() || ZoomCheck()) {
        return;
    }
    ScrollView* main = GetScrollView();
    if (!mIsOnlyOneWayScroll) {
        for (ScrollView* view : {main, mScrollView_Horizontal.Get()}) {
            if (view) {
                view->Drag();
            }
        }
        return;
    }
    if (!main) {
        return;
    }
    // The first drag after a press fixes the axis until release. A delta of (5, -3) locks to
    // horizontal, as 5 > 3; a tie such as (4, 4) goes to vertical.
    if (!mIsDecidedDirection) {
        main->SetMovement(ScrollView::Movement::Vertical);
        mIsDecidedDirection = true;
        mIsScrollingHorizon = engine::Mathf::Abs(delta.x) > engine::Mathf::Abs(delta.y);
    }
    if (mIsScrollingHorizon) {
        // Sideways drags run without the centring helper; the vertical branch hands it back.
        main->SetCenterOnChild(nullptr);
        main->SetMovement(ScrollView::Movement::Horizontal);
    } else {
        main->SetCenterOnChild(mCenterChild.Get());
        main->SetMovement(ScrollView::Movement::Vertical);
    }
    main->Drag();
}

void UIDragScrollViewCustom::OnScroll(float delta) {
    if (!IsActiveAndEnabled() || ZoomCheck()) {
        return;
    }
    for (ScrollView* view : {GetScrollView(), mScrollView_Horizontal.Get()}) {
        if (view) {
            view->Scroll(delta);
        }
    }
}

void UIDragScrollViewCustom::OnPan(engine::Vector2 delta) {
    if (!IsActiveAndEnabled() || ZoomCheck()) {
        return;
    }
    for (ScrollView* view : {GetScrollView(), mScrollView_Horizontal.Get()}) {
        if (view) {
            view->OnPan(delta);
        }
    }
}

// Stores the target as pending, so ZoomCheck skips the input and goes straight to clamping and
// applying it.
void UIDragScrollViewCustom::ZoomMinScale() {
    mAfterScale = mMinScale;
    ZoomCheck();
}

std::optional<float> UIDragScrollViewCustom::ZoomStep(bool& byWheel) const {
    // The wheel wins over touches and the right button. With the default multiplier, one notch of
    // 1 adds 0.5 to the scale.
    if (const float wheel = engine::Input::MouseScrollDelta().y; wheel != 0) {
        byWheel = true;
        return wheel * mWheelMultiplier;
    }
    float previous = 0;
    float current = 0;
    if (engine::Input::TouchCount() == 2) {
        const engine::Touch first = engine::Input::GetTouch(0);
        const engine::Touch second = engine::Input::GetTouch(1);
        // Taking each touch's delta off its position gives last frame's finger distance. Fingers
        // moving from 100 to 101 pixels apart give (101 - 100) * 0.5 = 0.5.
        previous =
            ((first.position - first.deltaPosition) - (second.position - second.deltaPosition)).Magnitude();
        current = (first.position - second.position).Magnitude();
    } else if (engine::Input::GetMouseButton(kRightButton) && mLastMousePos) {
        // A right-button drag acts as a pinch against the screen's centre: moving away from it
        // zooms in, moving towards it zooms out.
        const engine::Vector2 centre{static_cast<float>(engine::Screen::Width() / 2),
                                     static_cast<float>(engine::Screen::Height() / 2)};
        previous = (centre - *mLastMousePos).Magnitude();
        current = (centre - engine::Input::MousePosition()).Magnitude();
    } else {
        return std::nullopt;
    }
    return (current - previous) * mPinchMultiplier;
}

bool UIDragScrollViewCustom::ZoomCheck() {
    engine::Transform* scaleRoot = mScaleRoot.Get();
    if (!scaleRoot) {
        return false;
    }
    const float scale = scaleRoot->GetLocalScale().x;
    bool zoom = false;
    bool byWheel = false;
    float target = mAfterScale;
    if (mAfterScale == kNoPendingScale) {
        mAfterScale = scale;
        const std::optional<float> step = ZoomStep(byWheel);
        zoom = step.has_value();
        // Stored only after ZoomStep has read the previous position. The first check with the
        // button held therefore finds none and yields no step; it only sets the start point.
        if (engine::Input::GetMouseButton(kRightButton)) {
            mLastMousePos = engine::Input::MousePosition();
        } else {
            mLastMousePos.reset();
        }
        target = scale + step.value_or(0);
    }
    // Applies to pending targets and input alike: at scale 1.2 a step of 0.5 asks for 1.7 and gets
    // 1.5. A scale already outside the limits is pulled back here even without input.
    if (target > mMaxScale) {
        target = mMaxScale;
    } else if (target < mMinScale) {
        target = mMinScale;
    }
    if (target != scale) {
        ZoomTo(scale, target);
        ScrollView* main = GetScrollView();
        if (byWheel && main) {
            main->SetMovement(ScrollView::Movement::Vertical);
            if (engine::ui::CenterOnChild* center = mCenterChild.Get()) {
                center->Recenter();
            }
        }
    }
    mAfterScale = kNoPendingScale;
    // True whenever the input asked for a step, even if clamping left the scale unchanged, so a
    // wheel turn at the limit doesn't scroll the view instead. A pending target alone returns
    // false.
    return zoom;
}

void UIDragScrollViewCustom::ZoomTo(float from, float to) {
    engine::Transform& scaleRoot = *mScaleRoot.Get();
    ScrollView* main = GetScrollView();
    engine::ui::Panel* panel = main ? main->GetPanel() : nullptr;
    const engine::Vector3 before = scaleRoot.GetPosition();
    mPrevScale = from;
    scaleRoot.SetLocalScale({to, to, to});
    // The new scale is already set here; without a panel there is no centre to keep, and a zero
    // old scale would make the ratio below divide by zero.
    if (!panel || from == 0) {
        return;
    }
    const auto corners = panel->GetWorldCorners();
    // Example: zooming from 1 to 1.5 with the panel's centre 100 units right of the root puts the
    // focus 150 units right of it, and the view then scrolls to that point.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // The content point that was under the panel's centre, where the new scale puts it.
    const engine::Vector3 focus = (centre - before) * (to / from) + scaleRoot.GetPosition();
    // The scale has changed the content's extent, so the cached bounds must be dropped before
    // scrolling.
    main->InvalidateBounds();
    GameCore::Utils::UIExtension::ScrollToTarget(main, focus, true, nullptr);
}
