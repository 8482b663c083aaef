/*
 * Advances a turn countdown in steps of a sixtieth of a second and checks its ticks, its end and
 * its freeze during a network error.
 */
#include "battle_view/TurnCountdown.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> TicksOver(TurnCountdown& countdown, int frames, bool networkError = false) {
    std::vector<int> ticks;
    for (int frame = 0; frame < frames; ++frame) {
        if (const auto tick = countdown.Advance(1.0f / 60, networkError)) {
            ticks.push_back(*tick);
        }
    }
    return ticks;
}

TEST(TurnCountdownTest, TicksFromFourSecondsLeftToZero) {
    TurnCountdown countdown(60);
    countdown.Start(8);
    EXPECT_EQ(TicksOver(countdown, 9 * 60), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_FALSE(countdown.IsRunning());
}

TEST(TurnCountdownTest, FreezesWhileTheNetworkErrorLasts) {
    TurnCountdown countdown(60);
    countdown.Start(30);
    TicksOver(countdown, 60);
    const float fill = countdown.GetFill();
    // The fill is measured against the constructor's 60 seconds, not the 30 it started from: one
    // second in, 29 / 60 is about 0.48.
    EXPECT_NEAR(fill, 29.0f / 60, 0.01f);
    EXPECT_TRUE(TicksOver(countdown, 600, true).empty());
    EXPECT_EQ(countdown.GetFill(), fill);
    EXPECT_TRUE(countdown.IsRunning());
}

}  // namespace
