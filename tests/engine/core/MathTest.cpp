/*
 * Checks float comparison against a table of pairs, and the random generator against its own
 * replayed sequence. The generator keeps its state behind static calls, so each random test seeds
 * it first and seeds it again with the same number to replay. One drawn value is pinned as a
 * literal, which ties down the algorithm and not just its repeatability.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

struct ApproximatelyCase {
    float a;
    float b;
    bool expected;
};

class ApproximatelyTest : public ::testing::TestWithParam<ApproximatelyCase> {};

TEST_P(ApproximatelyTest, UsesARelativeToleranceWithADenormalFloor) {
    const ApproximatelyCase& c = GetParam();
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

constexpr float kDenormal = std::numeric_limits<float>::denorm_min();

// Seven denormal steps from zero pass and eight fail, so the floor is a strict less-than. At
// 1000000 a gap of 0.5 is a ratio of 5e-7 and passes; at 1 a gap of 1e-5 fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApproximatelyTest,
    ::testing::Values(ApproximatelyCase{0, 0, true}, ApproximatelyCase{0, kDenormal * 7, true},
                      ApproximatelyCase{0, kDenormal * 8, false}, ApproximatelyCase{0, 1e-30f, false},
                      ApproximatelyCase{0.1f, 0.1f, true}, ApproximatelyCase{1000000, 1000000.5f, true},
                      ApproximatelyCase{1, 1.00001f, false}, ApproximatelyCase{-0.0f, 0.0f, true}));

TEST(RandomTest, ASeedGivesTheSameSequenceAndRangesStayInBounds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(Random::Range(-3, 4));
    }
    Random::InitState(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random::Range(-3, 4), first[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(*std::min_element(first.begin(), first.end()), -3);
    // The integer upper bound is exclusive: 4 is never drawn.
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), 3);
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const float value = Random::Range(1.5f, 2.5f);
        EXPECT_GE(value, 1.5f);
        EXPECT_LE(value, 2.5f);
    }
}

TEST(RandomTest, TheSequenceIsFixedAcrossMachines) {
    Random::InitState(7);
    // A braced list is evaluated left to right, so values[0] is the first draw after seeding.
    const int values[] = {Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), values[0]);
    // Pinned: a change of algorithm would change every seeded test and replay.
    EXPECT_EQ(values[0], 47);
}

}  // namespace
}  // namespace engine
