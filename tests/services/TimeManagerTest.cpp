/*
 * Drives TimeManager with a device clock set by hand and with stepped frames. The device clock and
 * its UTC offset decide when the local day ends, while the server clock counts on from a value it
 * is given. The manual clock must be installed before StartTime, which works out the next midnight
 * from it.
 */
#include "services/TimeManager.h"

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ManualClock.h"

namespace {

using namespace std::chrono;

class TimeManagerTest : public engine::testing::EngineFixture {};

TEST_F(TimeManagerTest, StartTimeSetsTheNextLocalMidnightFromTheDeviceClock) {
    // 2025-03-31 16:00 UTC is 1 April 01:00 at +9 h: the next local midnight is 1 April 15:00 UTC.
    const sys_days march31 = year{2025} / March / 31;
    // The clock is handed over with its UTC time and its offset, so the result does not depend on
    // the time zone of the test machine.
    engine::Application::SetClock(
        std::make_unique<engine::testing::ManualClock>(march31 + hours{16}, hours{9}));
    TimeManager& time = *TimeManager::Instance();
    time.StartTime();
    EXPECT_TRUE(time.IsInitializedTimeZone());
    const sys_days april1 = year{2025} / April / 1;
    EXPECT_EQ(time.GetDayExprieLong(),
              duration_cast<seconds>((april1 + hours{15}).time_since_epoch()).count());
}

}  // namespace

namespace {

// Converts to Unix seconds, the unit in which TimeManager reports its times.
int64_t UnixSeconds(system_clock::time_point time) {
    return duration_cast<seconds>(time.time_since_epoch()).count();
}

TEST_F(TimeManagerTest, TheServerClockCountsWholeRealSecondsAndReadsZeroSignedOut) {
    TimeManager& time = *TimeManager::Instance();
    EXPECT_EQ(time.GetRealServerTimeLong(), 0);
    EXPECT_EQ(time.GetRealServerTimeLongNotCheckLoggedIn(), 0);
    engine::Time::SetTimeScale(3);  // a scaled game does not speed the server clock
    time.SetRealServerTime(1'000);
    // 174 frames at 60 a second are 2.9 s, and only whole seconds count, giving 1002. Had the time
    // scale of 3 applied, it would be 8.7 s and 1008.
    StepFrames(174);  // 2.9 s
    EXPECT_EQ(time.GetRealServerTimeLong(), 1'002);
    // Three more seconds make 5.9 s in all, so 1005: the fraction is carried along and rounded
    // down on reading.
    StepFrames(180);
    EXPECT_EQ(time.GetRealServerTimeLong(), 1'005);
    engine::Time::SetTimeScale(1);

    bool signedOut = true;
    // The check holds a reference to the local signedOut, so it has to be removed before the test
    // ends. It makes the first getter read 0 while the other goes on showing the running value.
    time.SetLogoutCheck([&] { return signedOut; });
    EXPECT_EQ(time.GetRealServerTimeLong(), 0);
    EXPECT_EQ(time.GetRealServerTimeLongNotCheckLoggedIn(), 1'005);
    time.SetLogoutCheck(nullptr);
}

TEST_F(TimeManagerTest, TheDayChangesOnceAtEachLocalMidnight) {
    // At -5 h, 2025-01-01 03:00 UTC is 31 December 22:00 locally: the boundary is 1 January 05:00 UTC.
    const sys_days newYear = year{2025} / January / 1;
    auto owned = std::make_unique<engine::testing::ManualClock>(newYear + hours{3}, hours{-5});
    // Kept so that the test can move the clock after Application has taken ownership of it.
    engine::testing::ManualClock& clock = *owned;
    engine::Application::SetClock(std::move(owned));
    TimeManager& time = *TimeManager::Instance();
    int changes = 0;
    time.AddDayChangeListener([&] { ++changes; });
    time.StartTime();
    EXPECT_EQ(time.GetDayExprieLong(), UnixSeconds(newYear + hours{5}));

    clock.SetUtc(newYear + hours{5} - seconds{1});
    StepFrames(2);
    EXPECT_EQ(changes, 0);
    clock.Advance(seconds{1});
    // Three frames pass after the boundary but one change is reported, because the boundary has
    // moved on to 2 January 05:00 UTC.
    StepFrames(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(time.GetDayExprieLong(), UnixSeconds(newYear + days{1} + hours{5}));
    // The local time is a time point shifted by the offset: midnight UTC on 1 January reads as
    // 19:00 on 31 December.
    EXPECT_EQ(UnixSeconds(time.GetLocalTimeFromUnix(UnixSeconds(newYear))), UnixSeconds(newYear - hours{5}));
}

TEST(TimeManagerDateTest, TheNextDayCrossesMonthsLeapDaysAndYears) {
    const struct {
        sys_days day;
        int32_t next;
    } cases[] = {{year{2024} / February / 28, 20240229},
                 {year{2024} / February / 29, 20240301},
                 {year{2023} / February / 28, 20230301},
                 {year{2024} / December / 31, 20250101}};
    // The result is the date written as one number, so 28 February 2024 gives 20240229. A time of
    // 23:59 shows that the hour within the day does not push the result a day further.
    for (const auto& c : cases)
        EXPECT_EQ(TimeManager::GetNextDayIntTime(c.day + hours{23} + minutes{59}), c.next) << c.next;
}

}  // namespace
