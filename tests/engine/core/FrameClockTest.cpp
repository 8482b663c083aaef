#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/FrameClock.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A skip to a wake lands on the frame and the exact sums that stepping frame by frame reaches, whatever the
// time scale, the time already run (which sets the rounding unit of the sum) and the distance to the wake.
TEST(FrameClockTest, SkippingToAWakeMakesTheSumsOfSteppingEveryFrame) {
    struct Case {
        float timeScale;
        std::int64_t framesBefore;
        double wakeAfter;  // game seconds after the skip starts; below 0: a real-time wake instead
        std::int64_t limit;
    };
    const Case cases[] = {
        {1, 0, 3.0, 100000},      {1, 1, 0.5, 100000},          {8, 7, 12.25, 100000},
        {1, 3600, 2.0, 100000},   {0.5f, 500, 1.0 / 3, 100000}, {3, 59, 600, 100000},
        {0.1f, 10, 7.77, 100000}, {1, 123457, 86400, 10000000}, {8, 60 * 60 * 24, 0.05, 100000},
        {1, 0, 1e9, 5000},        {0, 100, 5.0, 400},           {1, 42, -2.5, 100000},
        {8, 1000, -30.0, 100000}, {2.5f, 10000, 1e-12, 100000},
    };
    for (const Case& c : cases) {
        FrameClock stepped(Time::kFixedStep);
        FrameClock skipping(Time::kFixedStep);
        for (FrameClock* clock : {&stepped, &skipping}) {
            for (std::int64_t i = 0; i < c.framesBefore; ++i) {
                clock->Advance();
            }
            clock->SetTimeScale(c.timeScale);
        }
        const bool realWake = c.wakeAfter < 0;
        const double wakeAt =
            realWake ? stepped.GetRealTime() - c.wakeAfter : stepped.GetGameTime() + c.wakeAfter;
        const auto idle = [&](double gameTime, double realTime) {
            return (realWake ? realTime : gameTime) + 1e-9 < wakeAt;
        };
        std::int64_t steps = 0;
        while (steps < c.limit && idle(stepped.GetGameTime(), stepped.GetRealTime())) {
            stepped.Advance();
            ++steps;
        }
        SCOPED_TRACE("scale " + std::to_string(c.timeScale) + ", after " + std::to_string(c.framesBefore) +
                     " frames, wake in " + std::to_string(c.wakeAfter));
        EXPECT_EQ(skipping.AdvanceWhile(c.limit, idle), steps);
        EXPECT_EQ(skipping.GetFrameCount(), stepped.GetFrameCount());
        EXPECT_EQ(skipping.GetGameTime(), stepped.GetGameTime());  // bit for bit, not nearly
        EXPECT_EQ(skipping.GetRealTime(), stepped.GetRealTime());
    }
}

}  // namespace
}  // namespace engine
