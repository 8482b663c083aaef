#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/DragScrollView.h"

// The drag forwarder of the game's map-like windows: it can lock each drag to the axis it starts along, feeds
// a second scroll view with the same events, and zooms a scale root by the mouse wheel, a two-finger pinch
// or a right-button drag, keeping the content point under the panel's centre where it is.
class UIDragScrollViewCustom : public engine::ui::DragScrollView {
public:
    engine::Ref<engine::ui::ScrollView> mScrollView_Horizontal;
    // Handed to the main scroll view during vertical drags of a one-way drag.
    engine::Ref<engine::ui::CenterOnChild> mCenterChild;
    bool mIsOnlyOneWayScroll = false;
    engine::Ref<engine::Transform> mScaleRoot;
    float mMaxScale = 1.5f;
    float mMinScale = 0.3f;
    float mWheelMultiplier = 0.5f;
    // Zoom per screen pixel of change in the pinch's width.
    float mPinchMultiplier = 0.5f;

    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnScroll(float delta) override;
    void OnPan(engine::Vector2 delta) override;

    // Zooms the scale root out to the minimum at once.
    void ZoomMinScale();

    bool IsScrollingHorizon() const { return mIsScrollingHorizon; }

private:
    static constexpr int kRightButton = 1;

    // Zooms when the frame's input asks for it (or a zoom target is pending); true when the event was a zoom
    // and must not scroll.
    bool ZoomCheck();
    // The zoom step the frame's wheel, pinch or right-button drag asks for; none when it asks for none.
    std::optional<float> ZoomStep(bool& byWheel) const;
    void ZoomTo(float from, float to);

    bool mIsDecidedDirection = false;
    bool mIsScrollingHorizon = false;
    bool mPressed = false;
    float mPrevScale = 1;
    std::optional<engine::Vector2> mLastMousePos;
    float mAfterScale = -1;
};
