/*
 * Feeds frame steps to FpsLogger::Update and reads back the label that Draw hands to a callback.
 * The fixture stores each label, so the tests can check the smoothed frame time, the text and the
 * placement without a screen.
 */
#include "foundation/FpsLogger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using GameCore::Utils::FpsLogger;

class FpsLoggerTest : public ::testing::Test {
protected:
    FpsLogger Make(std::optional<std::string> versionTitle) {
        // The callback holds the fixture pointer, so a logger must not outlive its test.
        return FpsLogger(std::move(versionTitle),
                         [this](const FpsLogger::Label& label) { mLabels.push_back(label); });
    }
    std::string DrawText(FpsLogger& logger) {
        logger.Draw({1080, 1920});
        return mLabels.back().text;
    }

    std::vector<FpsLogger::Label> mLabels;
};

TEST_F(FpsLoggerTest, SmoothedRateSettlesOnTheFrameRate) {
    FpsLogger logger = Make(std::nullopt);
    // Each step closes a tenth of the gap, so after 300 steps about 0.9^300 of it is left, far too
    // little to change the shown number.
    for (int i = 0; i < 300; ++i) {
        logger.Update(1.0f / 30);
    }
    EXPECT_EQ(DrawText(logger), "30 fps \r\n");
}

TEST_F(FpsLoggerTest, OneLongStepMovesTheFrameTimeByATenth) {
    FpsLogger logger = Make(std::nullopt);
    for (int i = 0; i < 300; ++i) {
        logger.Update(0.02f);
    }
    // The time moves from 0.02 by a tenth of the 1.00 difference: 0.02 + 0.1 = 0.12. The rate is
    // then 1 / 0.12 = 8.33, shown as 8.
    logger.Update(1.02f);
    EXPECT_NEAR(logger.GetFpsTime(), 0.12f, 1e-4f);
    // Steps of zero or less leave the smoothed time as it was.
    logger.Update(0);
    logger.Update(-1);
    EXPECT_NEAR(logger.GetFpsTime(), 0.12f, 1e-4f);
    EXPECT_EQ(DrawText(logger), "8 fps \r\n");
}

TEST_F(FpsLoggerTest, LineBeforeAnyStepAndWithAVersionTitle) {
    FpsLogger logger = Make("V1.0 (PRODUCTION)");
    EXPECT_EQ(DrawText(logger), "Infinity fps \r\nV1.0 (PRODUCTION)");
    // The text is rebuilt for each draw, not appended to the previous one.
    EXPECT_EQ(DrawText(logger), "Infinity fps \r\nV1.0 (PRODUCTION)");
}

TEST_F(FpsLoggerTest, LabelSitsInAStripAtTheBottomOfTheScreen) {
    FpsLogger logger = Make(std::nullopt);
    logger.Draw({1080, 1920});
    const FpsLogger::Label& label = mLabels.back();
    EXPECT_EQ(label.fontSize, 30);
    EXPECT_FLOAT_EQ(label.x, 5);
    // The strip starts 48 above the bottom edge (1920 - 48) and is 38.4 high, 2 percent of the
    // screen, so it ends at 1910.4.
    EXPECT_FLOAT_EQ(label.y, 1872);
    EXPECT_FLOAT_EQ(label.width, 1080);
    EXPECT_FLOAT_EQ(label.height, 38.4f);
    EXPECT_TRUE(label.style.bold);
    EXPECT_EQ(label.style.textColor, (engine::Color{0, 1, 1, 1}));
}

}  // namespace
