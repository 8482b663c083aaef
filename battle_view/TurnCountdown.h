#pragma once

#include <cstdint>
#include <optional>

// The end-turn timer: its fill runs from the turn's remaining seconds down to 0 over the configured turn
// length, and it ticks once per whole second from 4 seconds left to 0. It freezes while the battle's network
// error lasts; the driver enforces the time limit itself.
class TurnCountdown {
public:
    static constexpr std::int32_t kFirstTickAt = 5;

    explicit TurnCountdown(std::int32_t turnOverSeconds) : mTurnOver(turnOverSeconds) {}

    void Start(float seconds);
    void Stop();
    bool IsRunning() const { return mRunning; }
    float GetFill() const { return mFill; }
    // Advances by the frame time; answers the whole seconds left when a tick sounds this frame.
    std::optional<std::int32_t> Advance(float deltaSeconds, bool bNetworkError);

private:
    std::int32_t mTurnOver;
    float mTime = 0;
    float mElapsed = 0;
    std::int32_t mLastTick = kFirstTickAt;
    float mFill = 0;
    bool mRunning = false;
};
