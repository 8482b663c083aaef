#pragma once

#include <cstdint>

// The replay's speeds, in the order of its speed buttons.
enum class ReplaySpeedType : std::int32_t { Slow = 0, Normal = 1, Fast = 2, Very_Fast = 3 };
