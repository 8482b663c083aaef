#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/MonoSingleton.h"

// The clock: server time and the time scales.
class TimeManager : public GameCore::Pattern::MonoSingleton<TimeManager> {
public:
    // Takes `time` (Unix seconds) as the current server time, remembering when it was received.
    void SetRealServerTime(int64_t time);
    // The last server time plus the whole seconds since it was set; 0 while none is known or while the
    // player is signed out.
    int64_t GetRealServerTimeLong() const;
    int64_t GetRealServerTimeLongNotCheckLoggedIn() const;
    // Whether the player is signed out, as the account service tells; signed in until one is given.
    void SetLogoutCheck(std::function<bool()> isLogout) { mIsLogout = std::move(isLogout); }

    // The device's UTC clock, not the server's.
    static int64_t GetCurrentServerTimeLong();
    static int64_t GetCurrentServerTimeMilliseconds();
    static std::chrono::system_clock::time_point GetCurrentServerDateTime();
    // A server instant shifted into the player's zone, for display.
    std::chrono::system_clock::time_point GetLocalTimeFromUnix(int64_t unixSeconds) const;
    // The day after the date of `time` as yyyyMMdd; the time of day plays no part.
    static int32_t GetNextDayIntTime(std::chrono::system_clock::time_point time);

    using DayChangeListener = std::function<void()>;
    // Called each time the device clock passes the local midnight, once the clock has started.
    void AddDayChangeListener(DayChangeListener listener) {
        mDayChangeListeners.push_back(std::move(listener));
    }
    void Update() override;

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
    std::function<bool()> mIsLogout;
    std::vector<DayChangeListener> mDayChangeListeners;
};
