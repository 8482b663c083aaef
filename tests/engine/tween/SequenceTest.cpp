/*
 * Plays tween sequences frame by frame and compares the recorded "name@frame" events with
 * timelines worked out by hand. A test builds a sequence, steps frames, then looks at the events
 * and at the values the setters wrote. Sixty frames make a second and counting starts at 0, so
 * what is due at 0.25 s shows up in frame 0.25 * 60 - 1 = 14, while a callback at time 0 fires in
 * frame 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
protected:
    // a 0-0.5 s, b 0.5-1 s with c joined 0.5-0.75 s, an interval to 1.25 s, a callback there and one at 0.25
    // s.
    Sequence BuildTimeline() {
        // Join starts c together with b, the tween appended last, and as c is shorter the end
        // stays at 1 s for the interval. InsertCallback takes an absolute time, so the call added
        // last is the first to fire.
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(Tweens::FromTo<float>(SetValue(), 0, 1, 0.5f).OnComplete(Record("a")))
            .Append(Tweens::FromTo<float>([this](float v) { b = v; }, 0, 1, 0.5f).OnComplete(Record("b")))
            .Join(Tweens::FromTo<float>(SetValue(), 0, 1, 0.25f).OnComplete(Record("c")))
            .AppendInterval(0.25f)
            .AppendCallback(Record("callback"))
            .InsertCallback(0.25f, Record("inserted"));
        sequence.OnComplete(Record("sequence"));
        return sequence;
    }

    // Starts at -1, which no tween here produces, so an untouched value differs from one set to
    // the start value 0.
    float b = -1;
};

TEST_F(SequenceTest, TweensAndCallbacksRunInTimelineOrderAtTheirFrames) {
    Sequence sequence = BuildTimeline();
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    StepFrames(20);
    EXPECT_EQ(b, -1);  // not reached yet: untouched
    StepFrames(100);
    EXPECT_THAT(events, ElementsAre("inserted@14", "a@29", "c@44", "b@59", "callback@74", "sequence@74"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, OneLongStepStillPassesEverythingInOrder) {
    BuildTimeline();
    // One step now covers 100 / 60 = 1.67 s, more than the whole 1.25 s. Events must still follow
    // their times, with c at 0.75 s before b at 1 s, although b was added first.
    Time::SetTimeScale(100);
    StepFrames(1);
    EXPECT_THAT(events, ElementsAre("inserted@0", "a@0", "c@0", "b@0", "callback@0", "sequence@0"));
}

TEST_F(SequenceTest, AppendedMoveStartsWhereThePreviousLeftOff) {
    Transform& card = GameObject::Create("card").GetTransform();
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::LocalMove(card, {10, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(card, {10, 10, 0}, 0.5f).SetEase(Ease::Linear));
    // 45 frames are 0.75 s, so the second move is half done. It has to read its start position
    // when it begins: taken at build time, that would be x = 0, and x would now be 5 instead of
    // 10.
    StepFrames(45);
    EXPECT_NEAR(card.GetLocalPosition().x, 10, 1e-4f);
    EXPECT_NEAR(card.GetLocalPosition().y, 5, 1e-4f);
}

TEST_F(SequenceTest, CallbackAtTheStartFiresOnceEvenWhileTimeStands) {
    // No time passes at scale 0, yet a callback at time 0 is due at once. It must not fire again
    // when time moves on.
    Time::SetTimeScale(0);
    Tweens::CreateSequence().AppendCallback(Record("start")).AppendInterval(1);
    StepFrames(5);
    Time::SetTimeScale(1);
    StepFrames(5);
    EXPECT_THAT(events, ElementsAre("start@0"));
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndRewindValues) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.AppendCallback(Record("begin"))
        .Append(Tweens::FromTo<float>(SetValue(), 0, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Record("end"));
    sequence.SetLoops(2).OnComplete(Record("sequence"));
    // The first loop takes 30 frames, so frame 31 is one step into the second: 1/60 s of 0.5 s
    // gives 1/30.
    StepFrames(31);
    EXPECT_NEAR(value, 1.0f / 30, 1e-4f);
    StepFrames(40);
    EXPECT_THAT(events, ElementsAre("begin@0", "end@29", "begin@30", "end@59", "sequence@59"));
    EXPECT_EQ(value, 1);
}

TEST_F(SequenceTest, YoyoPlaysBackWithoutCallingTheCallbacksAgain) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::FromTo<float>(SetValue(), 0, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Record("end"));
    sequence.SetLoops(2, LoopType::Yoyo).OnComplete(Record("sequence"));
    // At 0.75 s the second loop is half way back. The "end" callback sits at the turning point and
    // is not called again in reverse.
    StepFrames(45);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    StepFrames(15);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(events, ElementsAre("end@29", "sequence@59"));
}

TEST_F(SequenceTest, KilledFromItsOwnCallbackItStopsThere) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.AppendInterval(0.1f)
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Record("after"))
        .Append(Tweens::FromTo<float>(SetValue(), 0, 1, 0.5f));
    // Kill without an argument is not completion, so this must not run, and neither must "after",
    // which is due at the same moment as the kill.
    sequence.OnComplete(Record("sequence"));
    StepFrames(60);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestInOrder) {
    Sequence sequence = BuildTimeline();
    StepFrames(20);
    // Only "inserted" has fired after 20 frames. Kill(true) runs what is left at once, in timeline
    // order, and moves the values to their ends.
    sequence.Kill(true);
    EXPECT_THAT(events, ElementsAre("inserted@14", "a@20", "c@20", "b@20", "callback@20", "sequence@20"));
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, NestedSequenceAndDelayShiftTheTimeline) {
    Sequence inner = Tweens::CreateSequence();
    inner.AppendInterval(0.25f).AppendCallback(Record("inner"));
    Sequence outer = Tweens::CreateSequence();
    outer.Append(inner).AppendCallback(Record("outer"));
    // The delay of 0.5 s and the inner interval of 0.25 s add up to 0.75 s, frame 44. The outer
    // callback follows at the end of the inner sequence, in the same frame.
    outer.SetDelay(0.5f);
    StepFrames(60);
    EXPECT_THAT(events, ElementsAre("inner@44", "outer@44"));
}

TEST_F(SequenceTest, DestroyedTargetOfOneTweenLeavesTheRestRunning) {
    GameObject& card = GameObject::Create("card");
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::LocalMove(card.GetTransform(), {5, 0, 0}, 0.5f).OnComplete(Record("moved")))
        .Join(Tweens::FromTo<float>(SetValue(), 0, 1, 0.5f))
        .AppendCallback(Record("done"));
    StepFrames(5);
    // The move loses its target, so "moved" never fires, but its place in the timeline stays and
    // "done" comes at 0.5 s as planned.
    Destroy(&card);
    StepFrames(60);
    EXPECT_THAT(events, ElementsAre("done@29"));
    EXPECT_EQ(value, 1);
}

TEST_F(SequenceTest, MisplacedTweensAreRefusedWithAWarning) {
    Tween started = Tweens::FromTo<float>(SetValue(), 0, 1, 1.0f).SetEase(Ease::Linear);
    Sequence sequence = Tweens::CreateSequence();
    Tween nested = Tweens::FromTo<float>([](float) {}, 0, 1, 0.5f).OnComplete(Record("nested"));
    sequence.Append(nested);
    // This one frame starts both the sequence and the free tween, which is what the first two
    // refusals depend on.
    StepFrames(1);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);

    sequence.Append(Tweens::FromTo<float>([](float) {}, 0, 1, 1.0f));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "the sequence has started"));
    Sequence other = Tweens::CreateSequence();
    other.Append(started);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "the tween has started"));
    // The nested tween is running too by now, but the reason to be named is that it already
    // belongs to a sequence.
    other.Append(nested);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "in a sequence already"));
    other.Append(other);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "cannot hold itself"));
    // A tween inside a sequence cannot be killed on its own, so "nested" still completes at frame
    // 29.
    nested.Kill();
    EXPECT_TRUE(Log().Contains(LogType::Warning, "Kill ignored"));

    StepFrames(59);
    EXPECT_NEAR(value, 1, 1e-4f);  // the refused tween kept running on its own
    EXPECT_THAT(events, ElementsAre("nested@29"));
}

}  // namespace
}  // namespace engine::testing
