/*
 * Reads the system's wall clock and works out the zone offset anew for the present moment on each
 * call.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

std::chrono::system_clock::time_point SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::LocalUtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC: two hours ahead gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace engine
