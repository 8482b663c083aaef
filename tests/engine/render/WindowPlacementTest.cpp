#include "engine/render/WindowPlacement.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowPlacementTest, APortraitDesignFillsNinetyPercentOfTheConstrainingAxisCentred) {
    struct Case {
        DesktopRect usable;
        DesktopRect placed;
    };
    const Case cases[] = {
        // A landscape desktop constrains the height; its top panel shifts the usable area down.
        {{0, 0, 1920, 1080}, {687, 54, 546, 972}},
        {{0, 28, 2560, 1412}, {923, 99, 714, 1270}},
        // A portrait phone-sized screen: the height constrains, the window is well inside.
        {{0, 0, 1080, 1920}, {54, 96, 972, 1728}},
        // A narrow screen constrains the width instead.
        {{0, 0, 600, 1920}, {30, 480, 540, 960}},
    };
    for (const Case& c : cases) {
        const DesktopRect placed = FitWindowToDisplay(1080, 1920, c.usable);
        EXPECT_EQ(placed, c.placed) << placed.x << "," << placed.y << " " << placed.width << "x"
                                    << placed.height;
        EXPECT_GE(placed.x, c.usable.x);
        EXPECT_GE(placed.y, c.usable.y);
        EXPECT_LE(placed.x + placed.width, c.usable.x + c.usable.width);
        EXPECT_LE(placed.y + placed.height, c.usable.y + c.usable.height);
    }
}

}  // namespace
}  // namespace engine
