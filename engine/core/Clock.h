#pragma once

#include <chrono>

namespace engine {

// The device clock: the only wall-clock reading that game code sees. Tests inject their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // The local zone's offset from UTC at this moment.
    virtual std::chrono::seconds LocalUtcOffset() const = 0;
    // Local wall time on the UTC epoch (UtcNow shifted by the offset), for display.
    std::chrono::system_clock::time_point LocalNow() const { return UtcNow() + LocalUtcOffset(); }
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::seconds LocalUtcOffset() const override;
};

}  // namespace engine
