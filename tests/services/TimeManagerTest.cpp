#include "services/TimeManager.h"

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ManualClock.h"

namespace {

using namespace std::chrono;

class TimeManagerTest : public engine::testing::EngineFixture {};

TEST_F(TimeManagerTest, StartTimeSetsTheNextLocalMidnightFromTheDeviceClock) {
    // 2025-03-31 16:00 UTC is 1 April 01:00 at +9 h: the next local midnight is 1 April 15:00 UTC.
    const sys_days march31 = year{2025} / March / 31;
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
