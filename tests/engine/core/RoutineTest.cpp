/*
 * Drives coroutines frame by frame and checks when they resume, what stops them and where their
 * exceptions go. The routines append to a string list or record Time::FrameCount(), a Host starts
 * them, and StepFrames advances the engine. Frame numbers count from 0, so the first frame stepped
 * in a test reads 0 inside a routine. Arguments taken by reference must outlive the routine, since
 * it goes on using them after StartCoroutine returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Host : public Behaviour {};

class RoutineTest : public testing::EngineFixture {
protected:
    Host& MakeHost(const char* name = "host") { return GameObject::Create(name).AddComponent<Host>(); }
    std::vector<std::string> mSteps;
};

enum class WaitKind { Scaled, Realtime };

struct TimedWaitCase {
    WaitKind kind;
    float timeScale;
    int expectedFrames;  // -1: still waiting after 240 frames
};

class TimedWaitTest : public RoutineTest, public ::testing::WithParamInterface<TimedWaitCase> {};

// Writes resumedAt only after the wait, so a routine still waiting leaves the caller's -1 in
// place.
Routine WaitOneSecond(WaitKind kind, std::int64_t& resumedAt) {
    if (kind == WaitKind::Scaled) {
        co_await WaitForSeconds{1};
    } else {
        co_await WaitForSecondsRealtime{1};
    }
    resumedAt = Time::FrameCount();
}

TEST_P(TimedWaitTest, ResumesAfterTheSecondOfItsClock) {
    const TimedWaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    std::int64_t resumedAt = -1;
    MakeHost().StartCoroutine(WaitOneSecond(c.kind, resumedAt));
    StepFrames(240);
    EXPECT_EQ(resumedAt, c.expectedFrames);
}

// At scale 2 the scaled second passes in 30 frames instead of 60, and at scale 0 it never passes.
// The realtime rows stay at 60 whatever the scale.
INSTANTIATE_TEST_SUITE_P(Clocks, TimedWaitTest,
                         ::testing::Values(TimedWaitCase{WaitKind::Scaled, 1, 60},
                                           TimedWaitCase{WaitKind::Scaled, 2, 30},
                                           TimedWaitCase{WaitKind::Scaled, 0, -1},
                                           TimedWaitCase{WaitKind::Realtime, 0, 60},
                                           TimedWaitCase{WaitKind::Realtime, 2, 60}));

// Ticks before it waits, so the list holds one entry for the start plus one per resumed frame. The
// loop has no exit, so it runs until something stops it from outside.
Routine Count(std::vector<std::string>& steps) {
    for (int i = 0;; ++i) {
        steps.push_back("tick " + std::to_string(i));
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndThenOncePerFrame) {
    MakeHost().StartCoroutine(Count(mSteps));
    EXPECT_THAT(mSteps, ElementsAre("tick 0"));
    StepFrames(2);
    EXPECT_THAT(mSteps, ElementsAre("tick 0", "tick 1", "tick 2"));
}

TEST_F(RoutineTest, DeactivationStopsItForGood) {
    Host& host = MakeHost();
    host.StartCoroutine(Count(mSteps));
    StepFrames(1);
    host.GetGameObject().SetActive(false);
    StepFrames(2);
    host.GetGameObject().SetActive(true);
    StepFrames(2);
    // Here tick 1 comes from the frame before deactivation. The two frames after reactivation add
    // nothing, so becoming active again does not revive a routine.
    EXPECT_THAT(mSteps, ElementsAre("tick 0", "tick 1"));
}

TEST_F(RoutineTest, DestroyStopsItAndAnInactiveObjectCannotStartOne) {
    Host& host = MakeHost();
    host.StartCoroutine(Count(mSteps));
    Destroy(&host.GetGameObject());
    StepFrames(3);
    EXPECT_THAT(mSteps, ElementsAre("tick 0", "tick 1"));  // the frame of the Destroy still runs

    Host& hidden = MakeHost("hidden");
    hidden.GetGameObject().SetActive(false);
    EXPECT_FALSE(hidden.StartCoroutine(Count(mSteps)));
    EXPECT_TRUE(Log().Contains(LogType::Error, "inactive"));
}

TEST_F(RoutineTest, StopByHandleAndStopAllLeaveOtherBehavioursAlone) {
    Host& host = MakeHost();
    Host& other = MakeHost("other");
    std::vector<std::string> first, second, third;
    const RoutineHandle handle = host.StartCoroutine(Count(first));
    host.StartCoroutine(Count(second));
    other.StartCoroutine(Count(third));
    host.StopCoroutine(handle);
    StepFrames(1);
    host.StopAllCoroutines();
    StepFrames(1);
    // Each list has tick 0 from its start: first is stopped before any frame, second gets one
    // frame and third gets both.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(third.size(), 3u);
}

Routine StopsItself(Behaviour& owner, std::vector<std::string>& steps) {
    co_await NextFrame{};
    // Stopping does not unwind the running body. It goes on to its next co_await and is not
    // resumed from there.
    owner.StopAllCoroutines();
    steps.push_back("went on to the next wait");
    co_await NextFrame{};
    steps.push_back("resumed after stopping");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Host& host = MakeHost();
    host.StartCoroutine(StopsItself(host, mSteps));
    StepFrames(3);
    EXPECT_THAT(mSteps, ElementsAre("went on to the next wait"));
}

Routine Child(std::vector<std::string>& steps, bool fail) {
    steps.push_back("child start " + std::to_string(Time::FrameCount()));
    co_await NextFrame{};
    if (fail) {
        throw std::runtime_error("child failed");
    }
    steps.push_back("child end " + std::to_string(Time::FrameCount()));
}

Routine Parent(std::vector<std::string>& steps, bool childFails) {
    steps.push_back("parent start");
    try {
        // An exception thrown in the child surfaces from this co_await, so an ordinary try block
        // catches it.
        co_await Child(steps, childFails);
    } catch (const std::runtime_error& error) {
        steps.push_back(std::string("parent caught ") + error.what());
    }
    steps.push_back("parent end " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, ANestedRoutineRunsInsideItsParentWhichGoesOnInTheFrameItEnds) {
    StepFrames(1);
    MakeHost().StartCoroutine(Parent(mSteps, false));
    StepFrames(3);
    // The frame stepped before the start moves the count to 1. The child resumes in frame 1 and
    // the parent finishes in that same frame, with no extra frame for the handover.
    EXPECT_THAT(mSteps, ElementsAre("parent start", "child start 1", "child end 1", "parent end 1"));
}

TEST_F(RoutineTest, ANestedRoutinesExceptionReachesTheAwaitingRoutine) {
    MakeHost().StartCoroutine(Parent(mSteps, true));
    StepFrames(2);
    EXPECT_THAT(mSteps,
                ElementsAre("parent start", "child start 0", "parent caught child failed", "parent end 0"));
}

Routine Throws(std::vector<std::string>& steps) {
    co_await NextFrame{};
    steps.push_back("about to throw");
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Host& host = MakeHost();
    host.StartCoroutine(Throws(mSteps));
    host.StartCoroutine(Count(mSteps));
    StepFrames(2);
    // Throws waits before its first push, so tick 0 leads. It then throws in the first frame, and
    // Count, started after it on the same host, still ticks in that frame and the next.
    EXPECT_THAT(mSteps, ElementsAre("tick 0", "about to throw", "tick 1", "tick 2"));
    ASSERT_EQ(Log().Count(LogType::Exception), 1u);
    EXPECT_EQ(Log().Entries().back().message, "routine failed");
    EXPECT_EQ(Log().Entries().back().context, "host");
}

Routine AwaitConditions(bool& open, std::vector<std::string>& steps) {
    co_await WaitUntil{[&] { return open; }};
    steps.push_back("until " + std::to_string(Time::FrameCount()));
    co_await WaitWhile{[&] { return open; }};
    steps.push_back("while " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckOncePerFrame) {
    bool open = false;
    MakeHost().StartCoroutine(AwaitConditions(open, mSteps));
    StepFrames(3);
    open = true;
    StepFrames(3);
    open = false;
    StepFrames(1);
    // Frames 0 to 2 see open as false, so the first wait ends in frame 3. Frames 4 and 5 see it
    // still true, and the second wait ends in frame 6.
    EXPECT_THAT(mSteps, ElementsAre("until 3", "while 6"));
}

Routine LoadScene(std::vector<std::string>& steps) {
    AsyncOperation load = SceneManager::LoadSceneAsync("Lobby");
    steps.push_back(load.IsDone() ? "done at once" : "pending");
    co_await load;
    steps.push_back("loaded " + SceneManager::GetActiveSceneName() + " " +
                    std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, AwaitsAnAsyncOperationUntilItCompletes) {
    SceneManager::RegisterScene("Lobby", [] {});
    Host& host = MakeHost();
    // The host must survive the scene change, or the routine awaiting the load would stop with its
    // object.
    DontDestroyOnLoad(&host.GetGameObject());
    host.StartCoroutine(LoadScene(mSteps));
    StepFrames(3);
    // The operation is still pending when returned, even for a scene with an empty setup, and
    // completes within frame 0.
    EXPECT_THAT(mSteps, ElementsAre("pending", "loaded Lobby 0"));
}

}  // namespace
}  // namespace engine
