#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class EngineTest : public testing::EngineFixture {};

TEST_F(EngineTest, OnlyOneEngineRunsAtATime) {
    EXPECT_THROW(Engine(EngineOptions{}), std::logic_error);
    EXPECT_EQ(Engine::Current(), &GetEngine());
}

// Game time is read from the running engine's clock; with no engine running it reads zero, and a new engine's
// clock starts from zero again.
TEST(EngineGameTimeTest, GameTimeIsTheRunningEnginesClockAndZeroWithoutOne) {
    Debug::SetConsoleEcho(false);
    const testing::TemporaryFolder data;
    const auto makeEngine = [&data] {
        EngineOptions options;
        options.headless = true;
        options.resourcesDir = CLIENT_DATA_DIR;
        options.dataDir = data.Path();
        return std::make_unique<Engine>(std::move(options));
    };
    auto engine = makeEngine();
    engine->RunSeconds(0.5);
    EXPECT_GT(Time::GameTime(), 0.4);
    EXPECT_EQ(Time::GameTime(), engine->GetClock().GetGameTime());
    engine.reset();
    EXPECT_EQ(Time::GameTime(), 0.0);
    engine = makeEngine();
    EXPECT_EQ(Time::GameTime(), 0.0);
    Debug::SetConsoleEcho(true);
}

TEST_F(EngineTest, StepUntilAnswersAtOnceWhenThePredicateHoldsOrTheDeadlineHasPassed) {
    EXPECT_TRUE(StepUntil([] { return true; }, std::chrono::milliseconds(0)));
    EXPECT_FALSE(StepUntil([] { return false; }, std::chrono::milliseconds(0)));
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(EngineTest, RunSecondsCoversTheSecondsInWholeSteps) {
    EXPECT_EQ(GetEngine().RunSeconds(0.5), 30);
    EXPECT_EQ(GetEngine().RunSeconds(0.01), 1);
}

// Game time must never run ahead of the wall in a paced run, also when a caller runs a frame at a time.
TEST_F(EngineTest, ShortPacedRunsBackToBackKeepTheWallsPace) {
    constexpr int kRuns = 12;
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRuns; ++run) {
        GetEngine().RunFrames(1, Pacing::WallClock);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed.count(), (kRuns - 1) * Time::kFixedStep);
}

}  // namespace
}  // namespace engine
