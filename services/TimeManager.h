#pragma once

#include <cstdint>

#include "foundation/MonoSingleton.h"

// The clock: server time and the time scales.
class TimeManager : public GameCore::Pattern::MonoSingleton<TimeManager> {
public:
    // Takes `time` (Unix seconds) as the current server time, remembering when it was received.
    void SetRealServerTime(int64_t time);
    // The last server time plus the whole seconds since it was set; 0 while none is known.
    int64_t GetRealServerTimeLong() const;

    // Event scale, game scale and the engine's global time scale back to 1.
    void ResetTimeScale();
    float GetEventTimeScale() const { return mEventTimeScale; }
    float GetGameTimeScale() const { return mGameTimeScale; }

private:
    int64_t mServerTime = 0;
    double mServerTimeReceivedAt = 0;
    float mEventTimeScale = 1;
    float mGameTimeScale = 1;
};
