/*
 * Checks the tween engine by running a headless engine for exact numbers of fixed 1/60 s frames
 * and comparing values and callbacks afterwards. Tweens write through the setters that the tests
 * hand them, mostly into the fixture's value field, and Record() appends each event with the frame
 * number it happened in. Frames count from 0, so something that ends on the 30th frame is stamped
 * 29, while a call made between frames gets the number of the frame to come. Expected values are
 * therefore duration times 60 turned into frames, put through the ease.
 */
#include "engine/tween/Tweens.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class TweenTest : public TweenFixture {};

struct FrameCase {
    Ease ease;
    int frames;
    float expected;
};

// With t as frames / 60, each expected value is 10 times the eased t. InOutCubic at frame 15 has t
// = 0.25 and gives 4 * 0.25^3 = 0.0625, hence 0.625. OutBack passes its end on the way, so
// 10.876975 halfway is right and must not be clamped to 10.
TEST_F(TweenTest, ValueAtKnownFramesFollowsTheEase) {
    // 0 -> 10 over one second: 60 frames of the fixed step.
    const FrameCase cases[] = {
        {Ease::Linear, 15, 2.5f},        {Ease::Linear, 30, 5},           {Ease::Linear, 60, 10},
        {Ease::OutQuad, 30, 7.5f},       {Ease::InQuad, 30, 2.5f},        {Ease::InOutCubic, 15, 0.625f},
        {Ease::OutBack, 30, 10.876975f}, {Ease::OutBounce, 30, 7.65625f}, {Ease::InExpo, 60, 10},
    };
    for (const FrameCase& c : cases) {
        // All cases share one setter target, so the value is reset here and the tween killed at
        // the end of each round. A tween cut off at frame 15 would otherwise go on writing into
        // the next case.
        value = 0;
        Tween tween = Tweens::FromTo<float>(SetValue(), 0, 10, 1.0f).SetEase(c.ease);
        StepFrames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease) << " after " << c.frames;
        tween.Kill();
    }
}

TEST_F(TweenTest, CompletesOnTheFrameItsDurationEndsAndThenReadsInactive) {
    Tween tween = Tweens::FromTo<float>(SetValue(), 0, 1, 0.5f).OnComplete(Record("complete"));
    // 0.5 s is 30 frames, so after 29 the tween must still be running. The five frames that follow
    // go past the end on purpose: the stamp then proves the completion came on the exact frame and
    // only once.
    StepFrames(29);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tween.IsActive());
    StepFrames(5);
    EXPECT_THAT(events, ElementsAre("complete@29"));  // the 30th frame is frame 29
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Guards against a tween advancing in the same frame whose Update created it, which would make its
// timing depend on where the call was made. At 60 units per second, one frame is worth exactly 1.
TEST_F(TweenTest, FirstStepComesWithTheFrameAfterCreationWhereverItWasMade) {
    // One tween made between frames, one inside an Update: both get their first step on the next frame.
    float inFrame = 0;
    Tweens::FromTo<float>(SetValue(), 0, 60, 1.0f).SetEase(Ease::Linear);
    bool made = false;
    GameObject::Create("maker").AddComponent<UpdateProbe>([&] {
        // Update runs every frame, so the flag keeps the probe from starting a second tween that
        // would write to the same variable.
        if (!made) {
            made = true;
            Tweens::FromTo<float>([&](float v) { inFrame = v; }, 0, 60, 1.0f).SetEase(Ease::Linear);
        }
    });
    StepFrames(1);
    EXPECT_NEAR(value, 1, 1e-4f);
    // The probe's tween was born during this frame and has not moved yet, while the one made
    // before the frame is already at 1. From here on it stays one frame behind.
    EXPECT_EQ(inFrame, 0);
    StepFrames(1);
    EXPECT_NEAR(value, 2, 1e-4f);
    EXPECT_NEAR(inFrame, 1, 1e-4f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenTheDelayEnds) {
    value = 3;
    // To() takes a getter instead of a start value, which is what lets the start be read late.
    Tweens::To<float>(GetValue(), SetValue(), 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    StepFrames(20);
    EXPECT_EQ(value, 3);
    value = 4;  // changed during the delay: the tween starts from here
    // Ten frames use up the rest of the 30-frame delay and 30 more are half of the tween: 4 + (10
    // - 4) * 0.5 = 7. A start value read at creation would give 3 + 7 * 0.5 = 6.5.
    StepFrames(10 + 30);
    EXPECT_NEAR(value, 7, 1e-4f);
}

TEST_F(TweenTest, TimeScaleDrivesScaledTweensAndRealTimeTweensIgnoreIt) {
    float real = 0;
    Tweens::FromTo<float>(SetValue(), 0, 1, 1.0f).SetEase(Ease::Linear);
    Tweens::FromTo<float>([&](float v) { real = v; }, 0, 1, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    // At scale 0 the scaled tween stands still for 30 frames while the real-time one covers half
    // its second. At scale 2 the scaled one then does 2/60 s a frame, so 15 frames bring it to 0.5
    // and 15 more to its end, just when the real-time one has run its 60 frames.
    Time::SetTimeScale(0);
    StepFrames(30);
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    Time::SetTimeScale(2);
    StepFrames(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_NEAR(real, 0.75f, 1e-4f);
    StepFrames(15);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(real, 1);
}

// At half speed 0.5 s of scaled time takes 60 frames, ending on frame 59. The true argument
// switches the second call to real time, which needs 30 frames and ends on frame 29.
TEST_F(TweenTest, DelayedCallWaitsInScaledOrRealTime) {
    Time::SetTimeScale(0.5f);
    Tweens::DelayedCall(0.5f, Record("scaled"));
    Tweens::DelayedCall(0.5f, Record("real"), true);
    StepFrames(60);
    EXPECT_THAT(events, ElementsAre("real@29", "scaled@59"));
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    int frames;
    float expected;
    bool complete;
};

// A frame that lands exactly on a cycle's end shows that cycle's end value, so Restart at frame 30
// reads 1 and not the 0 of the next cycle. With Yoyo each second cycle runs back, so an even count
// finishes at 0 and an odd one at 1. The endless case runs 200 full cycles first, which also shows
// that the position does not drift beyond the tolerance.
TEST_F(TweenTest, LoopsRestartOrGoBackAndForthForTheirCount) {
    // 0 -> 1 linear over 0.5 s (30 frames) per cycle.
    const LoopCase cases[] = {
        {"restart, mid second cycle", 3, LoopType::Restart, 45, 0.5f, false},
        {"restart, end of the first cycle", 3, LoopType::Restart, 30, 1, false},
        {"restart, all cycles", 3, LoopType::Restart, 90, 1, true},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 45, 0.5f, false},
        {"yoyo, back home", 2, LoopType::Yoyo, 60, 0, true},
        {"yoyo, odd count ends at the end", 3, LoopType::Yoyo, 90, 1, true},
        {"for ever", kInfiniteLoops, LoopType::Yoyo, 6000 + 15, 0.5f, false},
    };
    for (const LoopCase& c : cases) {
        int completions = 0;
        Tween tween = Tweens::FromTo<float>(SetValue(), 0, 1, 0.5f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completions; });
        StepFrames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-4f) << c.name;
        EXPECT_EQ(completions, c.complete ? 1 : 0) << c.name;
        // The completion lambda holds a reference to this round's counter, so a tween that is
        // still looping has to die before the counter goes out of scope.
        tween.Kill();
    }
}

// One frame of 1/60 s spans more than 16 million cycles of 1e-9 s. Stepping through them one at a
// time would hang the frame, so the cycles must be worked out in one go, with a single OnUpdate
// per frame and a value still inside 0 to 1.
TEST_F(TweenTest, CycleFarShorterThanAFrameDoesNotStallTheFrame) {
    int updates = 0;
    Tween tween = Tweens::FromTo<float>(SetValue(), 0, 1, 1e-9f)
                      .SetLoops(kInfiniteLoops, LoopType::Restart)
                      .OnUpdate([&] { ++updates; });
    StepFrames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 1);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
    float completed = 0;
    Tween stopped = Tweens::FromTo<float>(SetValue(), 0, 1, 1.0f).OnComplete(Record("stopped"));
    Tween finished =
        Tweens::FromTo<float>([&](float v) { completed = v; }, 0, 5, 1.0f).OnComplete(Record("finished"));
    StepFrames(10);
    // The value is read back instead of calculated, because no ease is set here and the test only
    // cares that it stops changing.
    const float held = value;
    stopped.Kill();
    // Kill(true) jumps to the end value and calls OnComplete at once, outside any frame. Frames 0
    // to 9 have run, so the stamp is 10. A plain Kill leaves the value where it was and calls
    // nothing.
    finished.Kill(true);
    EXPECT_THAT(events, ElementsAre("finished@10"));
    EXPECT_EQ(completed, 5);
    // Sixty frames would carry either tween past its one-second end, so a late write or callback
    // would show up here.
    StepFrames(60);
    EXPECT_EQ(value, held);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(finished.IsActive());
    stopped.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOnRestartBeginsAgain) {
    Tween tween =
        Tweens::FromTo<float>(SetValue(), 0, 1, 1.0f).SetEase(Ease::Linear).OnComplete(Record("done"));
    StepFrames(30);
    tween.Pause();
    StepFrames(100);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    StepFrames(15);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    // Restart writes the start value immediately, without waiting for a frame.
    tween.Restart();
    EXPECT_EQ(value, 0);
    // The full 60 frames are needed again after the restart. With 30 + 100 + 15 = 145 frames
    // already run, the 60th of them is frame 204.
    StepFrames(59);
    EXPECT_TRUE(events.empty());
    StepFrames(1);
    EXPECT_THAT(events, ElementsAre("done@204"));
}

// With auto-kill off the tween outlives its completion, which is what makes playing it backwards
// possible. The ten idle frames after the end must not add to its position: 15 frames back from
// the end give 0.5. Reaching the start counts as a completion too, on frame 40 + 30 - 1 = 69.
TEST_F(TweenTest, KeptTweenPlaysBackwardsToItsStartAndCompletesAgain) {
    Tween tween = Tweens::FromTo<float>(SetValue(), 0, 1, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetAutoKill(false)
                      .OnComplete(Record("done"));
    StepFrames(40);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    tween.PlayBackwards();
    StepFrames(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    StepFrames(15);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(events, ElementsAre("done@29", "done@69"));
    tween.Kill();
}

TEST_F(TweenTest, OwnCurveAndGotoServeTweenersThatDriveTheCoreThemselves) {
    // A ping-pong tweener with a curve of its own, reset to its start without calling anything.
    Tween tween = Tweens::FromTo<float>(SetValue(), 0, 8, 0.5f)
                      .SetEaseCurve([](float t) { return t * t * t; })
                      .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                      .SetAutoKill(false)
                      .OnComplete(Record("complete"));
    // Halfway through the cycle the curve gives 0.5^3 = 0.125, and 8 * 0.125 = 1. Linear would
    // read 4 here.
    StepFrames(15);
    EXPECT_NEAR(value, 1, 1e-4f);
    StepFrames(30);  // back at the halfway point
    EXPECT_NEAR(value, 1, 1e-4f);
    // Goto takes seconds, not a fraction: 0.5 is the end of the first cycle, so the value is 8 and
    // not the halfway 1. It writes the value at once, and neither jump calls OnComplete.
    tween.Goto(0.5f);
    EXPECT_EQ(value, 8);
    tween.Goto(0);
    EXPECT_EQ(value, 0);
    StepFrames(15);
    EXPECT_NEAR(value, 1, 1e-4f);
    EXPECT_TRUE(events.empty());
    tween.SetEase(Ease::Linear);  // the named ease replaces the curve
    StepFrames(15);
    EXPECT_NEAR(value, 8, 1e-4f);
}

// Going backwards retraces the position over all cycles, not just the last one. From frame
// position 60, 15 frames lead to 45, the middle of the second cycle, and 20 more to 25, which is
// 25/30 = 5/6 of the first. The start is reached after 60 frames back, on frame 119.
TEST_F(TweenTest, LoopsPlayedBackwardsRunThroughEveryCycleToTheStart) {
    Tween tween = Tweens::FromTo<float>(SetValue(), 0, 1, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(2, LoopType::Restart)
                      .SetAutoKill(false)
                      .OnComplete(Record("done"));
    StepFrames(60);
    tween.PlayBackwards();
    StepFrames(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);  // second cycle
    StepFrames(20);
    EXPECT_NEAR(value, 5.0f / 6, 1e-4f);  // first cycle
    StepFrames(25);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(events, ElementsAre("done@59", "done@119"));
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensWithoutCallingBack) {
    GameObject& card = GameObject::Create("card");
    Tween move = Tweens::LocalMove(card.GetTransform(), {10, 0, 0}, 1.0f).OnComplete(Record("moved"));
    // This tween writes to a plain variable, so SetTarget is what ties its life to the card.
    // LocalMove needs no such call, as its transform already leads to the object.
    Tween bound = Tweens::FromTo<float>(SetValue(), 0, 1, 1.0f).SetTarget(card).OnUpdate(Record("update"));
    StepFrames(10);
    Destroy(&card);
    StepFrames(1);  // destroyed at the end of this frame
    // The card lives until the end of the frame just run, so its tweens may still have called
    // OnUpdate. Clearing here leaves only what happens after its death to be checked.
    events.clear();
    StepFrames(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    move.Kill(true);  // must not reach the destroyed object
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Both tweens last 60 frames and would finish on frame 59. Only the unbound one does, on time, so
// the load neither killed nor delayed it, while the bound one went with its card before that.
TEST_F(TweenTest, SceneLoadKeepsUnboundTweensAndKillsThoseOfUnloadedObjects) {
    SceneManager::RegisterScene("next", [] { GameObject::Create("next root"); });
    GameObject& card = GameObject::Create("card");
    Tween bound = Tweens::LocalMove(card.GetTransform(), {1, 0, 0}, 1.0f).OnComplete(Record("bound"));
    Tweens::FromTo<float>(SetValue(), 0, 1, 1.0f).OnComplete(Record("unbound"));
    StepFrames(10);
    SceneManager::LoadSceneAsync("next");
    StepFrames(60);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "next");
    EXPECT_THAT(events, ElementsAre("unbound@59"));
    EXPECT_FALSE(bound.IsActive());
}

TEST_F(TweenTest, TransformTweensReachTheirEndValues) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({100, 0, 0});
    GameObject& card = GameObject::Create("card", &parent);
    Transform& transform = card.GetTransform();
    // A quarter turn about Z has x and y of zero and z and w of about 0.707, so comparing z and w
    // covers the whole rotation.
    const Quaternion turned = Quaternion::Euler({0, 0, 90});
    Tweens::LocalMove(transform, {1, 2, 3}, 0.5f);
    Tweens::LocalScale(transform, {2, 2, 2}, 0.5f).SetEase(Ease::OutElastic);
    Tweens::LocalRotate(transform, turned, 0.5f);
    StepFrames(15);
    EXPECT_GT(transform.GetLocalPosition().x, 0);
    // Frame 30 ends all three tweens. Position and scale must match exactly, even for OutElastic,
    // which swings around its target before settling.
    StepFrames(15);
    EXPECT_EQ(transform.GetLocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(transform.GetLocalScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(transform.GetLocalRotation().z, turned.z, 1e-5f);
    EXPECT_NEAR(transform.GetLocalRotation().w, turned.w, 1e-5f);

    // Move works in world space. With the parent at x = 100, reaching world 0 means a local x of 0
    // - 100 = -100.
    Tweens::Move(transform, {0, 0, 0}, 0.5f);
    StepFrames(30);
    EXPECT_NEAR(transform.GetPosition().x, 0, 1e-4f);
    EXPECT_NEAR(transform.GetLocalPosition().x, -100, 1e-4f);
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTargetsTweens) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    Tween first = Tweens::LocalMove(a.GetTransform(), {1, 0, 0}, 1.0f);
    Tween second = Tweens::LocalScale(a.GetTransform(), {2, 2, 2}, 1.0f).OnComplete(Record("scaled"));
    Tween other = Tweens::LocalMove(b.GetTransform(), {1, 0, 0}, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The tweens were made on the transform but are found through its game object. The return
    // value counts the tweens killed, and true completes them first, so the scale is already at
    // its end. No frame has run yet, hence the stamp 0.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_THAT(events, ElementsAre("scaled@0"));
    EXPECT_EQ(a.GetTransform().GetLocalScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// The throwing tween ends on its sixth frame and the other on its twelfth. The exception must stop
// inside the frame: it goes to the log, the final value has already been written, and the other
// tween still finishes.
TEST_F(TweenTest, FailingCallbackIsLoggedAndOtherTweensGoOn) {
    Tweens::FromTo<float>(SetValue(), 0, 1, 0.1f).OnComplete([] {
        throw std::runtime_error("card view gone");
    });
    float other = 0;
    Tweens::FromTo<float>([&](float v) { other = v; }, 0, 1, 0.2f);
    StepFrames(12);
    EXPECT_TRUE(Log().Contains("card view gone"));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(TweenTest, SameFramesGiveTheSameValuesInEveryRun) {
    // The position is summed from fixed steps, so two runs of the same frames agree bit for bit.
    std::vector<float> first;
    std::vector<float> second;
    // Three cycles of 0.7 s take 126 frames, so 200 cover the whole run. The second run starts at
    // frame 200 instead of 0, so the samples must not depend on the absolute frame number.
    // Comparing the vectors checks the number of setter calls as well.
    for (auto* samples : {&first, &second}) {
        Tween tween = Tweens::FromTo<float>([samples](float v) { samples->push_back(v); }, 0, 1, 0.7f)
                          .SetEase(Ease::InOutElastic)
                          .SetLoops(3, LoopType::Yoyo);
        StepFrames(200);
        tween.Kill();
    }
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine::testing
