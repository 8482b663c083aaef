#pragma once

#include <chrono>
#include <cstdint>

#include "foundation/MonoSingleton.h"

// The clock: server time and the time scales.
class TimeManager : public GameCore::Pattern::MonoSingleton<TimeManager> {
public:
    // Takes `time` (Unix seconds) as the current server time, remembering when it was received.
    void SetRealServerTime(int64_t time);
    // The last server time plus the whole seconds since it was set; 0 while none is known.
    int64_t GetRealServerTimeLong() const;

    // Takes the device's offset from UTC as the player's and sets the next local midnight from the device's
    // UTC time. The first call fixes the offset for the run.
    void StartTime();
    bool IsInitializedTimeZone() const { return mInitializedTimeZone; }
    // Unix seconds of the next local midnight after the clock started.
    int64_t GetDayExprieLong() const { return mDayExprieLong; }
    // Unix seconds of the local midnight after `utcNow`, with the stored offset.
    int64_t NextLocalMidnight(std::chrono::system_clock::time_point utcNow) const;

    // Event scale, game scale and the engine's global time scale back to 1.
    void ResetTimeScale();
    float GetEventTimeScale() const { return mEventTimeScale; }
    float GetGameTimeScale() const { return mGameTimeScale; }

private:
    int64_t mServerTime = 0;
    double mServerTimeReceivedAt = 0;
    std::chrono::seconds mBaseUtcOffset{0};
    bool mInitializedTimeZone = false;
    int64_t mDayExprieLong = 0;
    float mEventTimeScale = 1;
    float mGameTimeScale = 1;
};
