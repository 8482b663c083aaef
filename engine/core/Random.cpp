/*
 * Draws every number from one shared PCG32 state, so integer and float calls advance the same
 * sequence and their order matters as much as the seed. Until InitState is called, the sequence
 * starts from a fixed state.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// PCG32 (XSH RR): small, fast, and the same sequence everywhere.
class Pcg32 {
public:
    void Seed(std::uint64_t seed) {
        // Starting from zero makes the sequence depend on the seed alone, not on numbers drawn
        // earlier.
        mState = 0;
        Next();
        mState += seed;
        Next();
    }
    std::uint32_t Next() {
        const std::uint64_t old = mState;
        mState = old * 6364136223846793005ULL + kIncrement;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
    }
    // Uniform in [0, bound) without modulo bias.
    std::uint32_t Below(std::uint32_t bound) {
        // This is 2^32 mod bound, the count of surplus values to reject. For bound 6 it is 4:
        // values 0 to 3 are redrawn, and the 4294967292 left divide evenly by 6.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (true) {
            const std::uint32_t value = Next();
            if (value >= threshold) {
                return value % bound;
            }
        }
    }

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    std::uint64_t mState = 0x853c49e6748fea9bULL;
};

Pcg32& Generator() {
    static Pcg32 generator;
    return generator;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Generator().Seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Widened to 64 bits because the span can exceed an int. It is at least 1 here, so Below never
    // divides by zero.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Generator().Below(span));
}

float Random::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * Value();
}

float Random::Value() {
    constexpr float kScale = 1.0f / 16777215.0f;  // 24 bits: every value is exact in a float
    return static_cast<float>(Generator().Next() >> 8) * kScale;
}

}  // namespace engine
