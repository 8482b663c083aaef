/*
 * Drives a scroll view with simulated drags, wheel steps and a scroll bar, and checks where the
 * content ends up. Pointer events land on the row boxes, whose DragScrollView passes them on to
 * the view on the parent object. Scrolling moves the list's transform and shifts the panel's clip
 * by the opposite amount, so the tests compare ContentY with ViewY. Drag and stop callbacks are
 * counted to show that each is reported once.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/SpringPanel.h"
#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

// A vertical list 300 x 400 on screen showing the first four of ten 100-high rows; the content spans
// y 200 down to -800 in the list's space.
class ScrollViewTest : public testing::UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        mList = &GameObject::Create("list");
        mPanel = &mList->AddComponent<Panel>();
        mPanel->SetClipping(Panel::Clipping::Hard);
        mPanel->SetClipRegion({0, 0}, {300, 400});
        mScrollView = &mList->AddComponent<ScrollView>();
        mScrollView->SetMovement(ScrollView::Movement::Vertical);
        mScrollView->SetOnDragFinished([this] { ++mDragsFinished; });
        mScrollView->SetOnStoppedMoving([this] { ++mStops; });
        for (int row = 0; row < 10; ++row) {
            // Row centres run from y 150 down to -750, and each row reaches 50 above and below its
            // centre.
            MakeBox("row" + std::to_string(row), {0, 150.0f - 100.0f * static_cast<float>(row)}, {300, 100},
                    0, mList)
                .AddComponent<DragScrollView>();
        }
        StepFrames(1);
    }

    float ContentY() const { return mList->GetTransform().GetLocalPosition().y; }
    // Where the view stands, in content space: its clip moves against the content.
    float ViewY() const { return mPanel->GetClipOffset().y; }

    // Presses at the origin and moves in equal steps, leaving the button down so the caller
    // decides when to release. Each position is worked out from the start: DragBy(60, 3) goes to
    // 20, 40 and 60.
    void DragBy(float dy, int steps) {
        MouseDown({0, 0});
        for (int step = 1; step <= steps; ++step) {
            MouseMove({0, dy * static_cast<float>(step) / static_cast<float>(steps)});
        }
    }

    GameObject* mList = nullptr;
    Panel* mPanel = nullptr;
    ScrollView* mScrollView = nullptr;
    int mDragsFinished = 0;
    int mStops = 0;
};

TEST_F(ScrollViewTest, ADragMovesTheContentWithThePointerFromThePressOn) {
    DragBy(60, 3);
    EXPECT_FLOAT_EQ(ContentY(), 60);  // the 20 units below the drag threshold count too
    // The clip moves against the content by the same amount, which keeps the visible window in
    // place on screen.
    EXPECT_FLOAT_EQ(ViewY(), -60);
    EXPECT_TRUE(mScrollView->IsDragging());
    // Sideways movement is not the list's axis.
    MouseMove({80, 60});
    EXPECT_FLOAT_EQ(mList->GetTransform().GetLocalPosition().x, 0);
}

TEST_F(ScrollViewTest, ReleasedMidFlingTheContentCoastsToAStopInRealTime) {
    // With the time scale at 0, a coast driven by scaled time would not move at all.
    Time::SetTimeScale(0);
    DragBy(120, 4);
    MouseUp({0, 120});
    EXPECT_EQ(mDragsFinished, 1);
    const float released = ContentY();
    StepFrames(5);
    const float coasting = ContentY();
    EXPECT_GT(coasting, released);
    // Long enough for the coast to die out, so the momentum below can be compared with exactly 0.
    StepFrames(200);
    EXPECT_GT(ContentY(), coasting);
    EXPECT_FLOAT_EQ(ContentY() + ViewY(), 0);
    // Two hundred frames include many at rest, and the stop must not be reported again in them.
    EXPECT_EQ(mStops, 1);
    EXPECT_EQ(mScrollView->GetCurrentMomentum().y, 0);
}

TEST_F(ScrollViewTest, PressingStopsTheFling) {
    DragBy(120, 4);
    MouseUp({0, 120});
    // Lets the content coast for two frames so that there is a fling for the press to stop.
    StepFrames(2);
    MouseDown({0, 0});
    const float held = ContentY();
    StepFrames(10);
    EXPECT_FLOAT_EQ(ContentY(), held);
}

TEST_F(ScrollViewTest, ContentDraggedPastItsStartSpringsBackOnRelease) {
    DragBy(-100, 4);  // pulls the top row down into empty space
    // The content follows the pointer for the full 100, although this leaves a gap of 100 above
    // the first row.
    EXPECT_FLOAT_EQ(ContentY(), -100);
    MouseUp({0, -100});
    // The release puts the spring on the list object itself; the test never adds one.
    const SpringPanel* spring = mList->GetComponent<SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->GetStrength(), ScrollView::kSpringBackStrength);
    StepFrames(120);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FLOAT_EQ(ViewY(), 0);
    // The end of the spring counts as the stop, so the release itself must not have reported one.
    EXPECT_EQ(mStops, 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsAlongTheListTowardsTheUser) {
    Time::SetTimeScale(0);
    // The wheel acts on what lies under the pointer, so the pointer is put over the list first.
    Input::InjectMousePosition(OnScreen({0, 0}));
    Input::InjectMouseScroll({0, -1});
    StepFrames(120);
    EXPECT_GT(ContentY(), 10);  // later rows come up
    EXPECT_EQ(mStops, 1);
}

TEST_F(ScrollViewTest, AVerticalBarShowsTheViewsShareAndPlaceAndScrollsTheContent) {
    GameObject& barObject = GameObject::Create("bar");
    ScrollBar& bar = barObject.AddComponent<ScrollBar>();
    bar.SetFillDirection(ProgressBar::FillDirection::TopToBottom);
    mScrollView->SetVerticalScrollBar(&bar);
    mScrollView->UpdateScrollbars(true);
    EXPECT_FLOAT_EQ(bar.GetBarSize(), 0.4f);  // 400 of 1000 shown
    EXPECT_FLOAT_EQ(bar.GetValue(), 0);       // at the top

    // The content is 1000 high and 400 are shown, which leaves 600 to scroll; 300 of them is half.
    // The bar follows without another call to UpdateScrollbars.
    mScrollView->MoveRelative({0, 300, 0});
    EXPECT_FLOAT_EQ(bar.GetValue(), 0.5f);

    // The link works the other way as well: a value set on the bar moves the content by the whole
    // 600.
    bar.SetValue(1);  // dragged to the bottom
    EXPECT_FLOAT_EQ(ContentY(), 600);
    EXPECT_FLOAT_EQ(ViewY(), -600);
}

TEST_F(ScrollViewTest, BoundsFollowTheContentsTransformAndMovingTellsThePanel) {
    EXPECT_FLOAT_EQ(mScrollView->GetBounds().min.y, -800);
    EXPECT_FLOAT_EQ(mScrollView->GetBounds().max.y, 200);
    // Rows halved in height about their own centres shrink the content to 175..-775.
    for (int row = 0; row < 10; ++row) {
        mList->GetTransform().GetChild(row)->SetLocalScale({1, 0.5f, 1});
    }
    // The rows were scaled directly through their transforms, so the view is told that its bounds
    // are out of date before they are read. The first row now reaches 25 above its centre at 150,
    // the last 25 below -750.
    mScrollView->InvalidateBounds();
    EXPECT_FLOAT_EQ(mScrollView->GetBounds().min.y, -775);
    EXPECT_FLOAT_EQ(mScrollView->GetBounds().max.y, 175);

    int moves = 0;
    mPanel->SetOnClipMove([&moves](Panel&) { ++moves; });
    mScrollView->MoveRelative({0, 30, 0});
    // A single move must tell the panel's listener once, not once for each of the ten rows.
    EXPECT_EQ(moves, 1);
    EXPECT_FLOAT_EQ(ViewY(), -30);
}

TEST_F(ScrollViewTest, ADisabledScrollViewTakesNoDragButIsNeverLeftHeld) {
    // The press arrives while the view is still enabled, so the view is switched off in the middle
    // of a gesture. The movement must then be ignored, and after the release the view must not
    // count as dragging.
    MouseDown({0, 0});
    mScrollView->SetEnabled(false);
    MouseMove({0, 50});
    MouseUp({0, 50});
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FALSE(mScrollView->IsDragging());
}

}  // namespace
}  // namespace engine::ui
