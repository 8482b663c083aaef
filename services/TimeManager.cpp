#include "services/TimeManager.h"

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
