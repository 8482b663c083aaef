#include "battle_view/CardStatRange.h"

#include <cmath>

namespace CardStatRange {

std::int32_t Round(float rate, float roll) {
    const float product = rate * roll;
    // nearbyint rounds halves to even under the default rounding mode, which the client never changes.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(product)));
}

std::string Text(std::int32_t base, float rate, float minRoll, float maxRoll) {
    return std::to_string(Round(rate, minRoll) + base) + " ~ " + std::to_string(Round(rate, maxRoll) + base);
}

}  // namespace CardStatRange
