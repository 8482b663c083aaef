/*
 * Checks spring smoothing, which works in whole milliseconds and counts at most one second per
 * call, against powers worked out by hand and a loop over single milliseconds.
 */
#include "engine/tween/Spring.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct SpringCase {
    float strength;
    float seconds;
    float expected;
};

// A millisecond closes strength / 1000 of the remaining distance. Strength 10 leaves 0.99 of it,
// so after 0.1 s 0.99^100 = 0.366 is left and the factor is 0.634. Strength 2000 would overshoot
// and is held at 1.
TEST(SpringTest, LerpFactorStepsWholeMilliseconds) {
    const SpringCase cases[] = {
        {10, 0.1f, 1 - std::pow(0.99f, 100)},
        {8, 1.0f / 60, 1 - std::pow(0.992f, 17)},  // 16.67 ms round to 17
        {10, 5.0f, 1 - std::pow(0.99f, 1000)},     // at most one second
        {10, 0.0004f, 0},                          // rounds to no millisecond: no move
        {0, 0.5f, 0},
        {-5, 0.5f, 0},
        {2000, 0.01f, 1},
    };
    for (const SpringCase& c : cases) {
        EXPECT_NEAR(Spring::LerpFactor(c.strength, c.seconds), c.expected, 1e-5f)
            << "strength " << c.strength << " over " << c.seconds;
    }
}

TEST(SpringTest, LerpMovesThatFractionOfTheWay) {
    const Vector3 moved = Spring::Lerp(Vector3{0, 0, 0}, Vector3{100, -50, 0}, 10, 0.1f);
    const float f = Spring::LerpFactor(10, 0.1f);
    EXPECT_NEAR(moved.x, 100 * f, 1e-3f);
    EXPECT_NEAR(moved.y, -50 * f, 1e-3f);
}

TEST(SpringTest, DampenCarriesTheDecayingMomentumAndLeavesItDecayed) {
    // Millisecond by millisecond, the way the closed form must agree with.
    double velocity = 1000;
    double travelled = 0;
    for (int ms = 0; ms < 1000; ++ms) {
        // The speed decays before it moves the value. The other order would add about 1 to the
        // distance, far beyond the tolerance.
        velocity *= 1 - 0.009;
        travelled += velocity * 0.001;
    }
    Vector3 momentum{1000, 0, -1000};
    const Vector3 carried = Spring::Dampen(momentum, 9, 2.0f);  // capped at one second
    EXPECT_NEAR(carried.x, travelled, 1e-2);
    EXPECT_NEAR(carried.z, -travelled, 1e-2);
    // Dampen also changes its first argument, leaving the speed to pass to the next call.
    EXPECT_NEAR(momentum.x, velocity, 1e-3);

    Vector3 free{10, 0, 0};
    // Without decay the distance is plain speed times time, 10 * 0.5 = 5. A geometric sum would
    // divide by the decay, which is zero here.
    EXPECT_NEAR(Spring::Dampen(free, 0, 0.5f).x, 5, 1e-5f);
    EXPECT_EQ(free, (Vector3{10, 0, 0}));

    Vector3 still{5, 5, 5};
    EXPECT_EQ(Spring::Dampen(still, 9, 0), Vector3::Zero());
    EXPECT_EQ(still, (Vector3{5, 5, 5}));
}

}  // namespace
}  // namespace engine
