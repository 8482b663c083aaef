/*
 * Feeds finger events to a TouchTracker and checks the touches it reports. Down, Move and Up only
 * record what happened; TakeFrame closes the frame and returns a touch for each finger it still
 * reports. Phases advance with TakeFrame, so where that call stands between the events decides
 * what a test sees, even when its result is dropped.
 */
#include "engine/render/TouchTracker.h"

#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Far larger than the fingerId values 0 and 1 expected below, so a raw id passed straight through
// would fail the checks.
constexpr std::int64_t kFingerA = 9001;
constexpr std::int64_t kFingerB = 9002;
constexpr std::int64_t kFingerC = 9003;

TEST(TouchTrackerTest, HeldFingerBeginsMovesStaysAndEnds) {
    TouchTracker tracker;
    tracker.Down(kFingerA, {10, 10});
    std::vector<Touch> frame = tracker.TakeFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Began);
    EXPECT_EQ(frame[0].fingerId, 0);

    // A frame without events still reports the finger as down.
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Stationary);

    // Two moves in one frame are one touch with the summed movement.
    tracker.Move(kFingerA, {13, 10}, {3, 0});
    tracker.Move(kFingerA, {15, 12}, {2, 2});
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Moved);
    EXPECT_EQ(frame[0].position, (Vector2{15, 12}));
    EXPECT_EQ(frame[0].deltaPosition, (Vector2{5, 2}));

    tracker.Up(kFingerA, {15, 12});
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Ended);
    // Ended is reported in a single frame; the next one has no touch for the finger.
    EXPECT_TRUE(tracker.TakeFrame().empty());
    EXPECT_TRUE(tracker.IsEmpty());
}

TEST(TouchTrackerTest, TapWithinOneFrameBeginsThenEndsOnTheNextFrame) {
    TouchTracker tracker;
    tracker.Down(kFingerA, {5, 5});
    // Both events precede the first TakeFrame, so the end waits one frame and brings the Up
    // position {6, 5} with it.
    tracker.Up(kFingerA, {6, 5});
    std::vector<Touch> frame = tracker.TakeFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Began);
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frame[0].position, (Vector2{6, 5}));
    EXPECT_TRUE(tracker.TakeFrame().empty());
}

TEST(TouchTrackerTest, FingerIdsAreSmallAndReusedFromTheLowestFree) {
    TouchTracker tracker;
    tracker.Down(kFingerA, {0, 0});
    tracker.Down(kFingerB, {0, 0});
    tracker.TakeFrame();
    tracker.Up(kFingerA, {0, 0});
    // Delivers A's Ended touch before C goes down, while B stays down and keeps id 1.
    tracker.TakeFrame();
    tracker.Down(kFingerC, {0, 0});
    tracker.Move(4242, {1, 1}, {1, 1});  // never went down: ignored
    const std::vector<Touch> frame = tracker.TakeFrame();
    ASSERT_EQ(frame.size(), 2u);
    // Touches are not sorted by id: B, down longer, comes first with id 1, and C follows with A's
    // freed id 0.
    EXPECT_EQ(frame[0].fingerId, 1);
    EXPECT_EQ(frame[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(frame[1].fingerId, 0);
    EXPECT_EQ(frame[1].phase, TouchPhase::Began);
}

}  // namespace
}  // namespace engine
