#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/FrameClock.h"
#include "engine/core/FrameWake.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A skip to a wake lands on the frame and the exact sums that stepping frame by frame reaches, whatever the
// time scale, the time already run (which sets the rounding unit of the sum) and the distance to the wake
// (whole steps plus the tolerance too, where the search starts a frame past the answer); so does the next
// skip, which starts on the constant-step run the first one found.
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
        {8, 1000, -30.0, 100000}, {2.5f, 10000, 1e-12, 100000}, {1, 60, 1.0 + 1e-9, 100000},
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
        for (const char* skip : {"first skip", "next skip"}) {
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
            SCOPED_TRACE(std::string(skip) + " at scale " + std::to_string(c.timeScale) + ", after " +
                         std::to_string(c.framesBefore) + " frames, wake in " + std::to_string(c.wakeAfter));
            EarliestWake wakes;
            wakes.Add(realWake ? FrameWake::AtRealTime(wakeAt) : FrameWake::AtGameTime(wakeAt));
            EXPECT_EQ(skipping.CountFramesBeforeWake(c.limit, wakes), steps);
            skipping.AdvanceFrames(steps);
            EXPECT_EQ(skipping.GetFrameCount(), stepped.GetFrameCount());
            EXPECT_EQ(skipping.GetGameTime(), stepped.GetGameTime());  // bit for bit, not nearly
            EXPECT_EQ(skipping.GetRealTime(), stepped.GetRealTime());
            // A frame stepped between the skips, as a wake's frame is.
            stepped.Advance();
            skipping.Advance();
        }
    }
}

// With a wake on each clock the first due frame is the earlier one's, and a held clock never comes to its
// wake.
TEST(FrameClockTest, FramesBeforeTheEarlierOfAGameAndARealWakeAreThoseSteppingFinds) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    struct Case {
        float timeScale;
        std::int64_t framesBefore;
        double gameWakeAfter;
        double realWakeAfter;
        std::int64_t limit;
    };
    const Case cases[] = {
        {8, 7, 12.25, 1.0, 100000},  {8, 7, 1.0, 12.25, 100000},   {0.1f, 10, 0.777, 7.78, 100000},
        {0, 100, 5.0, kNone, 400},   {0, 100, 5.0, 2.0, 400},      {1, 3600, 0, kNone, 1000},
        {1, 3600, -4.0, 30.0, 1000}, {1, 200, kNone, kNone, 1024}, {1, 123457, 86400, 90000, 10000000},
        {3, 59, 1e-12, 1e-12, 100},  {1, 0, 0.5, 0.5, 100000},     {2.5f, 10000, 600, -1.0, 100000},
    };
    for (const Case& c : cases) {
        FrameClock stepped(Time::kFixedStep);
        for (std::int64_t i = 0; i < c.framesBefore; ++i) {
            stepped.Advance();
        }
        stepped.SetTimeScale(c.timeScale);
        FrameClock counting = stepped;
        const double gameWake = stepped.GetGameTime() + c.gameWakeAfter;
        const double realWake = stepped.GetRealTime() + c.realWakeAfter;
        EarliestWake wakes;
        wakes.Add(FrameWake::AtGameTime(gameWake));
        wakes.Add(FrameWake::AtRealTime(realWake));
        std::int64_t steps = 0;
        while (steps < c.limit && stepped.GetGameTime() + 1e-9 < gameWake &&
               stepped.GetRealTime() + 1e-9 < realWake) {
            stepped.Advance();
            ++steps;
        }
        SCOPED_TRACE("scale " + std::to_string(c.timeScale) + ", after " + std::to_string(c.framesBefore) +
                     " frames, wakes in " + std::to_string(c.gameWakeAfter) + " and " +
                     std::to_string(c.realWakeAfter));
        EXPECT_EQ(counting.CountFramesBeforeWake(c.limit, wakes), steps);
        counting.AdvanceFrames(steps);
        EXPECT_EQ(counting.GetGameTime(), stepped.GetGameTime());
    }
}

}  // namespace
}  // namespace engine
