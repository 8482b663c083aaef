#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/EffectStepScheduler.h"
#include "engine/core/FrameWake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class EffectStepSchedulerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clock = &engine::GameObject::Create("clock").AddComponent<EffectStepScheduler>();
    }
    EffectStepScheduler* clock = nullptr;
    std::vector<std::string> ran;
};

TEST_F(EffectStepSchedulerTest, StepsRunInTheOrderTheirDelaysEnd) {
    clock->Schedule(0.3f, [this] { ran.push_back("late"); });
    clock->Schedule(0.1f, [this] { ran.push_back("early"); });
    clock->Schedule(0.3f, [this] { ran.push_back("late, scheduled second"); });
    clock->Schedule(0.2f, [this] { ran.push_back("middle"); });
    StepSeconds(0.05);
    EXPECT_TRUE(ran.empty());
    // One long frame's worth of time: all end before it, still in their order.
    StepSeconds(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "middle", "late", "late, scheduled second"}));
    EXPECT_EQ(clock->GetPendingCount(), 0u);
}

// An idle run may skip frames only up to the wake the clock asks for: none before a first step, the step's
// due time while one waits, none again once it has run.
TEST_F(EffectStepSchedulerTest, TheClockAsksForAFrameOnlyWhileAStepWaits) {
    using Kind = engine::FrameWake::Kind;
    EXPECT_EQ(clock->GetFrameWake().GetKind(), Kind::Never);
    clock->Schedule(0.5f, [this] { ran.push_back("step"); });
    EXPECT_EQ(clock->GetFrameWake().GetKind(), Kind::GameTime);
    EXPECT_GT(clock->GetFrameWake().GetTime(), engine::Time::GameTime());
    StepSeconds(1.0);
    EXPECT_EQ(ran, std::vector<std::string>{"step"});
    EXPECT_EQ(clock->GetFrameWake().GetKind(), Kind::Never);
}

// The wake is the first step's due time wherever a step joins the list; one scheduled by a running step
// counts its delay from that frame and is in the wake the frame leaves.
TEST_F(EffectStepSchedulerTest, TheWakeFollowsTheFirstStepAlsoAfterTheStepsOfAFrameScheduledMore) {
    const auto wakeTime = [this] {
        EXPECT_EQ(clock->GetFrameWake().GetKind(), engine::FrameWake::Kind::GameTime);
        return clock->GetFrameWake().GetTime();
    };
    const double start = engine::Time::GameTime();
    double ranAt = -1;
    clock->Schedule(0.5f, [this] { ran.push_back("middle"); });
    EXPECT_EQ(wakeTime(), start + 0.5f);
    clock->Schedule(0.8f, [this] { ran.push_back("last"); });
    EXPECT_EQ(wakeTime(), start + 0.5f);
    clock->Schedule(0.2f, [this, &ranAt] {
        ranAt = engine::Time::GameTime();
        clock->Schedule(0.05f, [this] { ran.push_back("nested"); });
    });
    EXPECT_EQ(wakeTime(), start + 0.2f);

    StepSeconds(0.25);
    ASSERT_GE(ranAt, start + 0.2f);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(wakeTime(), ranAt + 0.05f);
    StepSeconds(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"nested", "middle", "last"}));
}

TEST_F(EffectStepSchedulerTest, AStepScheduledByAStepWaitsForALaterFrameAndAFailureSkipsNoOther) {
    clock->Schedule(0, [this] {
        ran.push_back("first");
        clock->Schedule(0, [this] { ran.push_back("nested"); });
        throw std::runtime_error("step failed");
    });
    clock->Schedule(0, [this] { ran.push_back("second"); });
    StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(Log().Contains("step failed"));
    StepFrames(1);
    EXPECT_EQ(ran.back(), "nested");
}

TEST_F(EffectStepSchedulerTest, HeldStepsAndTheStepsTheyScheduleHoldInputUntilTheLastHasRun) {
    clock->Schedule(0.2f, [this] { ran.push_back("unheld"); });
    {
        const EffectStepScheduler::InputHold hold(clock);
        clock->Schedule(0.1f, [this] {
            ran.push_back("held");
            clock->Schedule(0.3f, [this] { ran.push_back("follow-up"); });
        });
    }
    clock->Schedule(5.0f, [this] { ran.push_back("late, unheld"); });
    clock->WhenInputReleased([this] { ran.push_back("released"); });
    EXPECT_TRUE(clock->IsHoldingInput());

    StepSeconds(0.25);
    EXPECT_EQ(ran, (std::vector<std::string>{"held", "unheld"}));
    EXPECT_TRUE(clock->IsHoldingInput());
    StepSeconds(0.3);
    // Released in the frame of the last held step, although an unheld one is still pending.
    EXPECT_EQ(ran, (std::vector<std::string>{"held", "unheld", "follow-up", "released"}));
    EXPECT_FALSE(clock->IsHoldingInput());
    EXPECT_EQ(clock->GetPendingCount(), 1u);

    clock->WhenInputReleased([this] { ran.push_back("at once"); });
    EXPECT_EQ(ran.back(), "at once");
}

TEST_F(EffectStepSchedulerTest, ClearingDropsTheHoldAndTheCallsWaitingForIt) {
    {
        const EffectStepScheduler::InputHold hold(clock);
        clock->Schedule(0.1f, [this] { ran.push_back("held"); });
    }
    clock->WhenInputReleased([this] { ran.push_back("released"); });
    clock->Clear();
    StepSeconds(1);
    EXPECT_FALSE(clock->IsHoldingInput());
    EXPECT_TRUE(ran.empty());
}

}  // namespace
