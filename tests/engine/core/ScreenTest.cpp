/*
 * Checks which size listeners Screen::SetSize calls, and in what order, as they are added and
 * removed. Screen is static, so its size and listeners outlast a test: each test removes its own
 * listeners and TearDown restores the size.
 */
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_F(ScreenTest, ListenersHearEachChangeInOrderUntilRemoved) {
    std::vector<std::string> heard;
    const int first = Screen::AddSizeListener([&heard](int width, int height) {
        heard.push_back("first " + std::to_string(width) + "x" + std::to_string(height));
    });
    const int second = Screen::AddSizeListener(
        [&heard](int width, int) { heard.push_back("second " + std::to_string(width)); });

    Screen::SetSize(800, 600);
    Screen::SetSize(800, 600);  // unchanged: nobody is told
    Screen::SetSize(0, 600);    // refused: nobody is told
    Screen::RemoveSizeListener(first);
    Screen::SetSize(640, 480);
    Screen::RemoveSizeListener(second);
    Screen::SetSize(320, 240);

    EXPECT_EQ(heard, (std::vector<std::string>{"first 800x600", "second 800", "second 640"}));
}

TEST_F(ScreenTest, AListenerMayRemoveAnotherWhileBeingTold) {
    int laterCalls = 0;
    // Captured by reference because this id is known only after the remover, which is added first
    // so that it is told first, has been registered.
    int later = 0;
    const int remover = Screen::AddSizeListener([&later](int, int) { Screen::RemoveSizeListener(later); });
    later = Screen::AddSizeListener([&laterCalls](int, int) { ++laterCalls; });

    Screen::SetSize(700, 500);

    EXPECT_EQ(laterCalls, 0);
    // The callback refers to a local, so it has to go before TearDown sets the size again.
    Screen::RemoveSizeListener(remover);
}

}  // namespace
}  // namespace engine
