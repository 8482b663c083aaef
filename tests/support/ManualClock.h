/*
 * Hands back a UTC time and a local offset held as plain fields, so code reading time through
 * Clock gets repeatable answers until a test changes them.
 */
#pragma once

#include <chrono>

#include "engine/core/Clock.h"

namespace engine::testing {

// A device clock that moves only when the test moves it.
class ManualClock final : public Clock {
public:
    // By default the clock stands at the epoch with no local offset.
    explicit ManualClock(std::chrono::system_clock::time_point utc = {}, std::chrono::seconds offset = {})
        : mUtc(utc), mOffset(offset) {}

    std::chrono::system_clock::time_point UtcNow() const override { return mUtc; }
    std::chrono::seconds LocalUtcOffset() const override { return mOffset; }

    void SetUtc(std::chrono::system_clock::time_point utc) { mUtc = utc; }
    // A negative duration moves the clock back; the local offset stays as it was.
    void Advance(std::chrono::system_clock::duration by) { mUtc += by; }
    void SetLocalUtcOffset(std::chrono::seconds offset) { mOffset = offset; }

private:
    std::chrono::system_clock::time_point mUtc;
    std::chrono::seconds mOffset;
};

}  // namespace engine::testing
