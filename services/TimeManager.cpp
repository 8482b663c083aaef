/*
 * Keeps a server time, the time scales and the moment of the next local midnight. The server time
 * is stored with the engine time of its arrival and moved on from there. StartTime fixes the time
 * zone and the first midnight; until it has run, Update does nothing, and afterwards it tells the
 * listeners when the day changes.
 */
#include "services/TimeManager.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"

void TimeManager::SetRealServerTime(int64_t time) {
    mServerTime = time;
    mServerTimeReceivedAt = engine::Time::RealtimeSinceStartup();
}

int64_t TimeManager::GetRealServerTimeLong() const {
    // Without a logout check installed, the player counts as logged in.
    if (mIsLogout && mIsLogout())
        return 0;
    return GetRealServerTimeLongNotCheckLoggedIn();
}

int64_t TimeManager::GetRealServerTimeLongNotCheckLoggedIn() const {
    if (mServerTime == 0)
        return 0;
    // A time of 1000 received at 5.0 seconds reads 1007 at 12.9, as the fraction is cut off. A
    // stored 0 means no time has been received.
    return mServerTime + static_cast<int64_t>(engine::Time::RealtimeSinceStartup() - mServerTimeReceivedAt);
}

void TimeManager::ResetTimeScale() {
    mEventTimeScale = 1;
    mGameTimeScale = 1;
    engine::Time::SetTimeScale(1);
}

void TimeManager::StartTime() {
    const engine::Clock& clock = engine::Application::GetClock();
    if (!mInitializedTimeZone) {
        mBaseUtcOffset = clock.LocalUtcOffset();
        mInitializedTimeZone = true;
    }
    mDayExprieLong = NextLocalMidnight(clock.UtcNow());
}

int64_t TimeManager::NextLocalMidnight(std::chrono::system_clock::time_point utcNow) const {
    using namespace std::chrono;
    // The day is cut in local time and the result shifted back to UTC. At an offset of +9 hours,
    // 20:00 UTC is 05:00 of the next local day, and the midnight that ends it is 15:00 UTC.
    const auto localDay = floor<days>(utcNow + mBaseUtcOffset);
    const auto boundary = localDay + days{1} - mBaseUtcOffset;
    return duration_cast<seconds>(boundary.time_since_epoch()).count();
}

int64_t TimeManager::GetCurrentServerTimeLong() {
    using namespace std::chrono;
    return duration_cast<seconds>(GetCurrentServerDateTime().time_since_epoch()).count();
}

int64_t TimeManager::GetCurrentServerTimeMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(GetCurrentServerDateTime().time_since_epoch()).count();
}

std::chrono::system_clock::time_point TimeManager::GetCurrentServerDateTime() {
    return engine::Application::GetClock().UtcNow();
}

std::chrono::system_clock::time_point TimeManager::GetLocalTimeFromUnix(int64_t unixSeconds) const {
    return std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds) + mBaseUtcOffset);
}

int32_t TimeManager::GetNextDayIntTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // The day is added before the split into year, month and day, so the ends of months and years
    // carry over.
    const year_month_day next{floor<days>(time) + days{1}};
    return static_cast<int32_t>(int(next.year()) * 10000 + unsigned(next.month()) * 100 +
                                unsigned(next.day()));
}

void TimeManager::Update() {
    if (!mInitializedTimeZone)
        return;
    const std::chrono::system_clock::time_point now = GetCurrentServerDateTime();
    if (std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() < mDayExprieLong)
        return;
    // The boundary moves before the listeners run. It is worked out from the current time, so a
    // jump over several days notifies them once.
    mDayExprieLong = NextLocalMidnight(now);
    for (const DayChangeListener& listener : mDayChangeListeners)
        listener();
}
