#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Bounds.h"

namespace engine::ui {

class CenterOnChild;
class Panel;
class ProgressBar;

// Scrolls the content below its object by moving the object while its panel's clip offset moves the other
// way, so the visible region stays where it is on screen. Drags (forwarded by a DragScrollView on a touchable
// widget) move it with the pointer and leave momentum that dies away in real time; content dragged past its
// bounds springs back on release. Wheel and arrow-key pan add momentum along the axes it may move on.
class ScrollView : public Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    using Handler = std::function<void()>;

    // The spring strength that brings over-dragged content back inside the view.
    static constexpr float kSpringBackStrength = 13;
    // The damping of momentum (the strength of Spring::Dampen).
    static constexpr float kMomentumDamping = 9;
    // The momentum (units per second) one wheel notch at factor 1 gives; an arrow key gives a quarter of it.
    static constexpr float kWheelMomentum = 1800;

    // The panel on the same object; null when it has none.
    Panel* GetPanel() const;
    // The box around the active widgets below this object, in this object's local space; a scroll view that
    // keeps only part of its content in view computes its own.
    virtual Bounds CalculateBounds() const;
    // The content bounds the scroll view keeps within its view: CalculateBounds, cached until invalidated.
    virtual const Bounds& GetBounds();
    void InvalidateBounds() { mBoundsValid = false; }

    Movement GetMovement() const { return mMovement; }
    void SetMovement(Movement movement) { mMovement = movement; }
    // How much of the drag speed the content keeps as momentum after release: 35 keeps it whole, 0 none.
    float GetMomentumAmount() const { return mMomentumAmount; }
    void SetMomentumAmount(float amount) { mMomentumAmount = amount; }
    // Units per second the content keeps moving at after a drag, on the local axes.
    Vector3 GetCurrentMomentum() const { return mMomentum; }
    void SetCurrentMomentum(Vector3 momentum) { mMomentum = momentum; }
    // Notches of the wheel become momentum at this factor (0 ignores the wheel).
    float GetScrollWheelFactor() const { return mScrollWheelFactor; }
    void SetScrollWheelFactor(float factor) { mScrollWheelFactor = factor; }
    bool GetRestrictWithinPanel() const { return mRestrictWithinPanel; }
    void SetRestrictWithinPanel(bool restrict) { mRestrictWithinPanel = restrict; }
    bool IsDragging() const { return mPressed; }

    // Bars that show (and, dragged, set) the view's place in its content.
    void SetHorizontalScrollBar(ProgressBar* bar);
    void SetVerticalScrollBar(ProgressBar* bar);
    ProgressBar* GetHorizontalScrollBar() const { return mHorizontalBar.Get(); }
    ProgressBar* GetVerticalScrollBar() const { return mVerticalBar.Get(); }

    // The centring component that takes over when a drag ends; null for none.
    CenterOnChild* GetCenterOnChild() const { return mCenterOnChild.Get(); }
    void SetCenterOnChild(CenterOnChild* center);

    // One handler each, assigned: the first drag after a press, the end of a drag, and the moment the content
    // comes to rest after moving.
    void SetOnDragStarted(Handler handler) { mOnDragStarted = std::move(handler); }
    void SetOnDragFinished(Handler handler) { mOnDragFinished = std::move(handler); }
    void SetOnStoppedMoving(Handler handler) { mOnStoppedMoving = std::move(handler); }
    const Handler& GetOnStoppedMoving() const { return mOnStoppedMoving; }

    // Pointer events as a drag forwarder passes them on; the current touch is UICamera's.
    virtual void Press(bool pressed);
    virtual void Drag();
    virtual void Scroll(float delta);
    virtual void OnPan(Vector2 delta);

    // Moves the content by a local offset and sets the bars to match.
    void MoveRelative(Vector3 relative);
    // The offset with the axes the view may not move on zeroed.
    Vector3 ConstrainToMovement(Vector3 offset) const;
    // Brings the content back inside the view: at once when instant, else by a spring. True when it had to.
    bool RestrictWithinBounds(bool instant);
    // Where the view stands in its content on each axis: 0 at the left (top), 1 at the right (bottom).
    Vector2 GetDragAmount();
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Sets the bars from the content bounds and the view.
    void UpdateScrollbars(bool recalculateBounds);
    // Stops a spring running on the object.
    void DisableSpring();

    void Start() override;
    void LateUpdate() override;

private:
    struct ViewRange {
        float min = 0;
        float max = 0;
    };

    // Moves the content and the clip together, leaving the bars.
    void Shift(Vector3 relative);
    ViewRange View(bool horizontal) const;
    void UpdateScrollbar(ProgressBar& bar, bool horizontal);
    // A bar moved by the user scrolls the content.
    void FollowBar(ProgressBar* bar);
    void OnScrollBarChanged();
    void Run(const Handler& handler);

    Movement mMovement = Movement::Horizontal;
    float mMomentumAmount = 35;
    float mScrollWheelFactor = 0.25f;
    bool mRestrictWithinPanel = true;
    Vector3 mMomentum{};
    Bounds mBounds;
    bool mBoundsValid = false;
    bool mPressed = false;
    bool mDragStarted = false;
    bool mMoving = false;
    bool mUpdatingBars = false;
    Vector2 mLastTouchPos;
    std::int64_t mLastDragFrame = -1;
    Ref<ProgressBar> mHorizontalBar;
    Ref<ProgressBar> mVerticalBar;
    Ref<CenterOnChild> mCenterOnChild;
    Handler mOnDragStarted;
    Handler mOnDragFinished;
    Handler mOnStoppedMoving;
};

}  // namespace engine::ui
