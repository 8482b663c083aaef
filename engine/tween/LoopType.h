#pragma once

namespace engine {

// How a looping tween starts its next cycle: from the beginning again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// The loop count that never ends.
inline constexpr int kInfiniteLoops = -1;

}  // namespace engine
