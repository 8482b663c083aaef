#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputState.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// What a timed event saw of the clock.
struct Moment {
    std::string what;
    std::int64_t frame;
    double gameTime;
    double realTime;
    float deltaTime;
    float unscaledDeltaTime;

    bool operator==(const Moment&) const = default;
};

using Timeline = std::vector<Moment>;

void Note(Timeline& timeline, std::string what) {
    timeline.push_back({std::move(what), Time::FrameCount(), Time::GameTime(), Time::RealtimeSinceStartup(),
                        Time::DeltaTime(), Time::UnscaledDeltaTime()});
}

class Host : public Behaviour {};

// Its Update has work only from a game time it names, as a step scheduler's does, or from a real time.
class WakingUpdater : public Behaviour {
public:
    void Update() override {
        ++calls;
        if ((realClock ? Time::RealtimeSinceStartup() : Time::GameTime()) + 1e-9 >= wakeAt) {
            Note(*timeline, "updater");
            wakeAt += 0.65;
        }
        SetFrameWake(realClock ? FrameWake::AtRealTime(wakeAt) : FrameWake::AtGameTime(wakeAt));
    }

    Timeline* timeline = nullptr;
    double wakeAt = 0.4;
    bool realClock = false;
    int calls = 0;
};

class Dying : public Behaviour {
public:
    void OnDestroy() override { Note(*timeline, "destroyed"); }
    Timeline* timeline = nullptr;
};

// Idle but for what the frame hands it: a key pressed, the application quitting.
class Listener : public Behaviour {
public:
    void Start() override { SetFrameWake(FrameWake::Never()); }
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Space)) {
            Note(*timeline, "key down");
        }
    }
    void OnApplicationQuit() override { Note(*timeline, "quit"); }
    Timeline* timeline = nullptr;
};

class PollingUpdater : public Behaviour {
public:
    void Update() override { ++calls; }
    int calls = 0;
};

class CountingHost final : public PlatformHost {
public:
    explicit CountingHost(int& frames) : mFrames(frames) {}
    bool BeginFrame() override {
        ++mFrames;
        return true;
    }
    void EndFrame() override {}

private:
    int& mFrames;
};

// A wait of a caller's own, not final, that names its wake: a game time of its own. Counts how often it is
// asked.
class WaitsUntilGameTime : public RoutineAwaitable {
public:
    WaitsUntilGameTime(double until, int& polls) : mUntil(until), mPolls(polls) {}
    void await_suspend(Routine::Handle routine) { Suspend(routine, this); }
    bool IsReady() const override {
        ++mPolls;
        return Time::GameTime() + 1e-9 >= mUntil;
    }
    FrameWake GetWake() const override { return FrameWake::AtGameTime(mUntil); }

private:
    double mUntil;
    int& mPolls;
};

Routine WaitsForState(Timeline& timeline, const bool& set) {
    co_await WaitUntilState([&set] { return set; });
    Note(timeline, "state wait");
}

Routine NestedWaits(Timeline& timeline) {
    co_await WaitForSecondsRealtime{0.2f};
    Note(timeline, "nested real wait");
    co_await NextFrame{};
    Note(timeline, "nested next frame");
    co_await WaitForSeconds{0.15f};
}

Routine Waits(Timeline& timeline) {
    co_await WaitForSeconds{0.37f};
    Note(timeline, "scaled wait");
    co_await NestedWaits(timeline);
    Note(timeline, "nested routine");
    co_await WaitForSecondsRealtime{0.5f};
    Note(timeline, "real wait");
    Time::SetTimeScale(2.5f);
    co_await WaitForSeconds{1.1f};
    Note(timeline, "scaled wait at 2.5");
    Time::SetTimeScale(0.3f);
    co_await WaitForSecondsRealtime{0.25f};
    Note(timeline, "real wait at 0.3");
}

class IdleFrameSkippingTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEcho(false); }
    void TearDown() override { Debug::SetConsoleEcho(true); }

    std::unique_ptr<Engine> MakeEngine(std::unique_ptr<PlatformHost> host = nullptr) {
        EngineOptions options;
        options.resourcesDir = CLIENT_DATA_DIR;
        options.dataDir = mDataFolder.Path();
        options.randomSeed = 1;
        options.host = std::move(host);
        return std::make_unique<Engine>(std::move(options));
    }

    // Every kind of timed wake, run for 400 frames in that pacing.
    Timeline RunTimedWakes(Pacing pacing, int& updaterCalls, int& ownWaitPolls) {
        Timeline timeline;
        auto engine = MakeEngine();
        GameObject& object = GameObject::Create("host");
        Host& host = object.AddComponent<Host>();
        host.StartCoroutine(Waits(timeline));
        // Set after the routines have run in its frame: the state wait sees it in the next one.
        bool invoked = false;
        host.RegisterMessage("Once", [&] {
            Note(timeline, "invoke");
            invoked = true;
        });
        host.StartCoroutine([](Timeline& notes, const bool& flag) -> Routine {
            co_await WaitUntilState([&flag] { return flag; });
            Note(notes, "state wait");
        }(timeline, invoked));
        host.StartCoroutine([](Timeline& notes, int& polls) -> Routine {
            co_await WaitsUntilGameTime{2.9, polls};
            Note(notes, "own wait");
        }(timeline, ownWaitPolls));
        host.RegisterMessage("Often", [&] { Note(timeline, "repeating invoke"); });
        host.Invoke("Once", 0.8f);
        host.InvokeRepeating("Often", 0.3f, 0.45f);
        auto& updater = object.AddComponent<WakingUpdater>();
        updater.timeline = &timeline;
        auto& dying = GameObject::Create("dying").AddComponent<Dying>();
        dying.timeline = &timeline;
        Destroy(&dying.GetGameObject(), 1.3f);
        EXPECT_EQ(engine->RunFrames(400, pacing), 400);
        Note(timeline, "end");
        updaterCalls = updater.calls;
        return timeline;
    }

    using Change = std::function<void(Host&, Timeline&)>;

    // A host idle for long, skipped in short runs as a caller checking between them would, and a change made
    // between two runs, outside any frame, that brings a wake sooner.
    Timeline RunChangedBetweenRuns(Pacing pacing, const Change& setUp, const Change& change) {
        Timeline timeline;
        auto engine = MakeEngine();
        Host& host = GameObject::Create("host").AddComponent<Host>();
        host.StartCoroutine([](Timeline& notes) -> Routine {
            co_await WaitForSeconds{100};
            Note(notes, "long wait");
        }(timeline));
        setUp(host, timeline);
        engine->RunFrames(20, pacing);
        change(host, timeline);
        for (int run = 0; run < 20; ++run) {
            engine->RunFrames(15, pacing);
        }
        Note(timeline, "end");
        return timeline;
    }

    testing::TemporaryFolder mDataFolder;
};

TEST_F(IdleFrameSkippingTest, TimedWakesComeAtTheFramesAndTimesOfSteppingEveryFrame) {
    int steppedCalls = 0;
    int skippingCalls = 0;
    int steppedPolls = 0;
    int skippingPolls = 0;
    const Timeline stepped = RunTimedWakes(Pacing::AsFastAsPossible, steppedCalls, steppedPolls);
    const Timeline skipping = RunTimedWakes(Pacing::SkipIdleFrames, skippingCalls, skippingPolls);
    ASSERT_GT(stepped.size(), 10u);
    EXPECT_EQ(skipping, stepped);
    // The frames in between were passed over, not stepped.
    EXPECT_EQ(steppedCalls, 400);
    EXPECT_LT(skippingCalls, 100);
    // The wait of its own named its time, so it was not asked in every frame up to it.
    EXPECT_LT(steppedPolls, 10);
    EXPECT_LT(skippingPolls, 10);
}

TEST_F(IdleFrameSkippingTest, ChangesMadeBetweenRunsWakeAtTheFramesOfSteppingEveryFrame) {
    bool flag = false;
    bool other = false;
    WakingUpdater* updater = nullptr;
    const auto nothing = [](Host&, Timeline&) {};
    const auto listen = [](Host&, Timeline& timeline) {
        GameObject::Create("listener").AddComponent<Listener>().timeline = &timeline;
    };
    struct Case {
        const char* name;
        Change setUp;
        Change change;
    };
    const Case cases[] = {
        {"routine started", nothing,
         [](Host& host, Timeline& timeline) {
             host.StartCoroutine([](Timeline& notes) -> Routine {
                 co_await WaitForSeconds{0.4f};
                 Note(notes, "started wait");
             }(timeline));
         }},
        {"state set",
         [&flag](Host& host, Timeline& timeline) {
             flag = false;
             host.StartCoroutine(WaitsForState(timeline, flag));
         },
         [&flag](Host&, Timeline&) { flag = true; }},
        {"the first of two states set",
         [&flag, &other](Host& host, Timeline& timeline) {
             flag = false;
             other = false;
             host.StartCoroutine(WaitsForState(timeline, flag));
             host.StartCoroutine(WaitsForState(timeline, other));
         },
         [&flag](Host&, Timeline&) { flag = true; }},
        {"state set before its wait", nothing,
         [&flag](Host& host, Timeline& timeline) {
             flag = true;
             host.StartCoroutine(WaitsForState(timeline, flag));
         }},
        {"invoke", nothing,
         [](Host& host, Timeline& timeline) {
             host.RegisterMessage("Soon", [&timeline] { Note(timeline, "invoke"); });
             host.Invoke("Soon", 0.7f);
         }},
        {"frame wake",
         [&updater](Host&, Timeline& timeline) {
             updater = &GameObject::Create("updater").AddComponent<WakingUpdater>();
             updater->timeline = &timeline;
             updater->wakeAt = 1000;
         },
         [&updater](Host&, Timeline&) {
             updater->wakeAt = Time::GameTime() + 0.9;
             updater->SetFrameWake(FrameWake::AtGameTime(updater->wakeAt));
         }},
        {"time scale", nothing, [](Host&, Timeline&) { Time::SetTimeScale(40); }},
        {"input injected", listen,
         [](Host&, Timeline&) { Engine::Current()->GetInput().InjectKeyDown(KeyCode::Space); }},
        {"quit requested", listen, [](Host&, Timeline&) { Application::Quit(); }},
        {"shut down", listen, [](Host&, Timeline&) { Engine::Current()->Shutdown(); }},
        {"delayed destroy", nothing,
         [](Host&, Timeline& timeline) {
             auto& dying = GameObject::Create("dying").AddComponent<Dying>();
             dying.timeline = &timeline;
             Destroy(&dying.GetGameObject(), 1.1f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Timeline stepped = RunChangedBetweenRuns(Pacing::AsFastAsPossible, c.setUp, c.change);
        const Timeline skipping = RunChangedBetweenRuns(Pacing::SkipIdleFrames, c.setUp, c.change);
        ASSERT_GE(stepped.size(), 2u);
        EXPECT_EQ(skipping, stepped);
    }
}

TEST_F(IdleFrameSkippingTest, UpdatesWakeOnTheirClockInTheFramesSteppedForRoutines) {
    // A routine wakes often, at half speed, and an update on either clock wakes in between and at times
    // with it.
    const auto run = [this](Pacing pacing, bool realClock, int& updaterCalls) {
        Timeline timeline;
        auto engine = MakeEngine();
        Time::SetTimeScale(0.5f);
        GameObject& object = GameObject::Create("host");
        object.AddComponent<Host>().StartCoroutine([](Timeline& notes) -> Routine {
            for (int wait = 0; wait < 40; ++wait) {
                co_await WaitForSeconds{0.13f};
                Note(notes, "routine");
            }
        }(timeline));
        auto& updater = object.AddComponent<WakingUpdater>();
        updater.timeline = &timeline;
        updater.realClock = realClock;
        EXPECT_EQ(engine->RunFrames(600, pacing), 600);
        updaterCalls = updater.calls;
        return timeline;
    };
    for (const bool realClock : {false, true}) {
        SCOPED_TRACE(realClock ? "real clock" : "scaled clock");
        int steppedCalls = 0;
        int skippingCalls = 0;
        const Timeline stepped = run(Pacing::AsFastAsPossible, realClock, steppedCalls);
        const Timeline skipping = run(Pacing::SkipIdleFrames, realClock, skippingCalls);
        const auto updates = std::count_if(stepped.begin(), stepped.end(),
                                           [](const Moment& moment) { return moment.what == "updater"; });
        ASSERT_GT(updates, 5);
        EXPECT_EQ(skipping, stepped);
        if (!realClock) {
            // Besides the first frame, only those it wakes in call it: the routine's frames pass it over.
            EXPECT_EQ(skippingCalls, updates + 1);
        }
    }
}

TEST_F(IdleFrameSkippingTest, OneLongRunPlansAgainWhereNoWakeIsInSight) {
    // Wakes further apart than a plan looks ahead, all met inside one run.
    const auto run = [this](Pacing pacing) {
        Timeline timeline;
        auto engine = MakeEngine();
        GameObject::Create("host").AddComponent<Host>().StartCoroutine([](Timeline& notes) -> Routine {
            co_await WaitForSeconds{40};
            Note(notes, "scaled wait");
            co_await WaitForSecondsRealtime{35};
            Note(notes, "real wait");
        }(timeline));
        EXPECT_EQ(engine->RunFrames(6000, pacing), 6000);
        Note(timeline, "end");
        return timeline;
    };
    const Timeline stepped = run(Pacing::AsFastAsPossible);
    ASSERT_EQ(stepped.size(), 3u);
    EXPECT_EQ(run(Pacing::SkipIdleFrames), stepped);
}

TEST_F(IdleFrameSkippingTest, PollingRoutinesWorkingUpdatesAndPlatformHostsKeepEveryFrameStepped) {
    constexpr int kFrames = 90;
    {
        auto engine = MakeEngine();
        int polls = 0;
        auto& host = GameObject::Create("host").AddComponent<Host>();
        host.StartCoroutine(
            [](int& count) -> Routine { co_await WaitUntil([&count] { return ++count > 1000; }); }(polls));
        auto& updater = GameObject::Create("updater").AddComponent<PollingUpdater>();
        engine->RunFrames(kFrames, Pacing::SkipIdleFrames);
        EXPECT_EQ(polls, kFrames);
        EXPECT_EQ(updater.calls, kFrames);
    }
    {
        int hostFrames = 0;
        auto engine = MakeEngine(std::make_unique<CountingHost>(hostFrames));
        GameObject::Create("host").AddComponent<Host>().StartCoroutine(
            []() -> Routine { co_await WaitForSeconds{100}; }());
        engine->RunFrames(kFrames, Pacing::SkipIdleFrames);
        EXPECT_EQ(hostFrames, kFrames);
    }
}

}  // namespace
}  // namespace engine
