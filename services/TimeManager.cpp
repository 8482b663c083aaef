#include "services/TimeManager.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"

void TimeManager::SetRealServerTime(int64_t time) {
    mServerTime = time;
    mServerTimeReceivedAt = engine::Time::RealtimeSinceStartup();
}

int64_t TimeManager::GetRealServerTimeLong() const {
    if (mServerTime == 0)
        return 0;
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
    const auto localDay = floor<days>(utcNow + mBaseUtcOffset);
    const auto boundary = localDay + days{1} - mBaseUtcOffset;
    return duration_cast<seconds>(boundary.time_since_epoch()).count();
}
