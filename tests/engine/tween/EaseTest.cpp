/*
 * Compares the easing function with a table of known points, then checks the ends of the curves
 * and the clamping of input outside 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Reference values of the standard curves; the back and elastic rows show the overshoot.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},           {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},       {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},         {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InSine, 0.5f, 0.2928932f},       {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},   {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},        {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InBack, 0.5f, -0.0876975f},      {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},  {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.5f, 0.234375f},      {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

// In the table, InQuad at 0.5 is 0.5 * 0.5 = 0.25, and InOutQuad at 0.25 is half of that, 0.125.
// The tolerance allows for rows rounded to seven digits.
TEST(EaseTest, CurvesMatchTheirReferenceValues) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // Walks the enum by number, which needs values without gaps from 0 up to InOutBounce. A curve
    // placed after that one would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // The plain exponential formula gives 2^-10, about 0.001, at zero, so such a curve needs
        // its ends set exactly to pass.
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-6f) << "ease " << i;
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-6f) << "ease " << i;
        EXPECT_EQ(EvaluateEase(ease, -3), EvaluateEase(ease, 0)) << "ease " << i;
        EXPECT_EQ(EvaluateEase(ease, 7), EvaluateEase(ease, 1)) << "ease " << i;
    }
}

}  // namespace
}  // namespace engine
