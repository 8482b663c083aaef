#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class EngineTest : public testing::EngineFixture {};

TEST_F(EngineTest, OnlyOneEngineRunsAtATime) {
    EXPECT_THROW(Engine(EngineOptions{}), std::logic_error);
    EXPECT_EQ(Engine::Current(), &GetEngine());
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
