#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
