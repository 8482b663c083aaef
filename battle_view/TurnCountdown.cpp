/*
 * Counts a turn down from frame times: Start arms it, Advance moves it on, Stop halts it and
 * empties the fill.
 */
#include "battle_view/TurnCountdown.h"

void TurnCountdown::Start(float seconds) {
    mTime = seconds;
    mElapsed = 0;
    mLastTick = kFirstTickAt;
    mRunning = true;
}

void TurnCountdown::Stop() {
    mRunning = false;
    mFill = 0;
}

std::optional<std::int32_t> TurnCountdown::Advance(float deltaSeconds, bool bNetworkError) {
    if (!mRunning) {
        return std::nullopt;
    }
    if (static_cast<std::int32_t>(mElapsed) >= static_cast<std::int32_t>(mTime)) {
        mRunning = false;
        return std::nullopt;
    }
    if (bNetworkError) {
        return std::nullopt;
    }
    mFill = mTurnOver > 0 ? (mTime - mElapsed) / static_cast<float>(mTurnOver) : 0;
    // Taken before this frame's time is added and cut to whole seconds: 4.9 left reads 4 and
    // ticks, while 5.3 reads 5, which mLastTick holds from the start, and stays silent.
    const auto left = static_cast<std::int32_t>(mTime - mElapsed);
    mElapsed += deltaSeconds;
    if (left <= kFirstTickAt && left != mLastTick) {
        mLastTick = left;
        return left;
    }
    return std::nullopt;
}
