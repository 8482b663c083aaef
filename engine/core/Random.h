#pragma once

#include <cstdint>

namespace engine {

// The engine's global generator (PCG32), the same sequence on every machine for a given seed.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    static float Range(float min, float maxInclusive);
    static float Value();  // [0, 1], both ends included
};

}  // namespace engine
