#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Arithmetic on numbers a server sent: any of them may sit at the edge of its range, so sums are taken
// wide and clamped instead of overflowing.
namespace ServerNumbers {

// The sum of 32-bit counts, clamped to the 32-bit range.
template <class... Counts>
int32_t ClampedSum(Counts... counts) {
    const int64_t sum = (int64_t{0} + ... + static_cast<int64_t>(counts));
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// a + b, held at the 64-bit limits.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

}  // namespace ServerNumbers
