/*
 * Checks the bars that share a background and a foreground widget: progress bar, slider and scroll
 * bar. MakeBar builds one of the given type on a touchable box, and the tests then press, drag or
 * set values. Values are read back from the bar, and the layout from the size and position of the
 * foreground.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollBar.h"
#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

// A 200-wide bar centred on the origin, the foreground a left-pivoted child of it.
class SliderTest : public testing::UIInputFixture {
protected:
    // Bar has to offer the fill, widget and drag-finished calls used below; the tests pass Slider,
    // ScrollBar and ProgressBar. The scene owns the object, so the returned reference is good for
    // the length of the test.
    template <class Bar>
    Bar& MakeBar(ProgressBar::FillDirection direction) {
        GameObject& object = MakeBox("bar", {0, 0}, {200, 20});
        Bar& bar = object.AddComponent<Bar>();
        bar.SetFillDirection(direction);
        bar.SetBackground(object.GetComponent<Widget>());
        Widget& fill = GameObject::Create("fill", &object).AddComponent<Widget>();
        // With a left pivot the fill's x position is its left edge, which is -100 for a fill
        // starting at the background's left end.
        fill.SetPivot(Pivot::Left);
        fill.SetSize({0, 20});
        bar.SetForeground(&fill);
        bar.GetOnDragFinished().push_back([this] { ++mDragsFinished; });
        return bar;
    }

    int mDragsFinished = 0;
};

struct SliderCase {
    ProgressBar::FillDirection direction;
    float pressX;
    float expected;
};

class SliderPressTest : public SliderTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderPressTest, APressSetsTheValueWhereItLandsAlongTheFill) {
    const SliderCase& c = GetParam();
    Slider& slider = MakeBar<Slider>(c.direction);
    MouseDown({c.pressX, 0});
    EXPECT_FLOAT_EQ(slider.GetValue(), c.expected);
    MouseMove({-300, 0});  // dragged past the end
    // x -300 lies beyond the background's left edge at -100, so the value stops at the end of its
    // range: 0 when filling from the left, 1 when filling from the right.
    const float leftEnd = c.direction == ProgressBar::FillDirection::LeftToRight   ? 0
                          : c.direction == ProgressBar::FillDirection::RightToLeft ? 1
                                                                                   : c.expected;
    EXPECT_FLOAT_EQ(slider.GetValue(), leftEnd);  // a vertical slider ignores sideways movement
    MouseUp({-300, 0});
    EXPECT_EQ(mDragsFinished, 1);
}

// The background spans x -100 to 100, so a press at 50 is 150 / 200 = 0.75 of the way from the
// left and 0.25 from the right. For the vertical bar a press at y 0 is halfway up.
INSTANTIATE_TEST_SUITE_P(Directions, SliderPressTest,
                         ::testing::Values(SliderCase{ProgressBar::FillDirection::LeftToRight, 50, 0.75f},
                                           SliderCase{ProgressBar::FillDirection::RightToLeft, 50, 0.25f},
                                           SliderCase{ProgressBar::FillDirection::BottomToTop, 0, 0.5f}));

TEST_F(SliderTest, TheForegroundFillsTheValuesShareOfTheBackground) {
    Slider& slider = MakeBar<Slider>(ProgressBar::FillDirection::LeftToRight);
    slider.SetValue(0.75f);
    const Widget& fill = *slider.GetForeground();
    EXPECT_FLOAT_EQ(fill.GetSize().x, 150);
    EXPECT_FLOAT_EQ(fill.GetTransform().GetLocalPosition().x, -100);
}

TEST_F(SliderTest, ABarTurnedToFillUpwardsKeepsItsFullWidth) {
    // Laid out empty along its width first, as a bar is built, then turned.
    ProgressBar& bar = MakeBar<ProgressBar>(ProgressBar::FillDirection::LeftToRight);
    bar.SetValue(0.5f);
    // Leaves the fill with no width before the turn. The new direction sets the height from the
    // value, so the width has to be restored to the background's 200 as well.
    bar.SetValue(0);
    bar.SetFillDirection(ProgressBar::FillDirection::BottomToTop);
    bar.SetValue(0.5f);
    const Widget& fill = *bar.GetForeground();
    EXPECT_FLOAT_EQ(fill.GetSize().x, 200);
    // Half of the background's height of 20.
    EXPECT_FLOAT_EQ(fill.GetSize().y, 10);
    EXPECT_FLOAT_EQ(fill.GetTransform().GetLocalPosition().x, -100);
}

TEST_F(SliderTest, AScrollBarCentresOnAPressBesideItAndKeepsItsGripWhenDragged) {
    ScrollBar& bar = MakeBar<ScrollBar>(ProgressBar::FillDirection::LeftToRight);
    bar.SetBarSize(0.25f);
    // At value 0 a quarter-size bar covers x -100 to -50, so the press at 50 lands beside it.
    bar.SetValue(0);
    MouseDown({50, 0});  // 0.75 across: the bar's centre moves there, its start to 0.625
    // The value is the bar's start divided by the room it can travel, which is 1 - 0.25 = 0.75 of
    // the background.
    EXPECT_NEAR(bar.GetValue(), 0.625f / 0.75f, 1e-5);
    MouseMove({20, 0});  // 30 to the left: 0.15 of the background
    EXPECT_NEAR(bar.GetValue(), 0.475f / 0.75f, 1e-5);
    // The bar is 0.25 of 200 wide and now spans x -5 to 45. Its centre is at the pointer's 20, so
    // the grip taken by the press is kept.
    const Widget& fill = *bar.GetForeground();
    EXPECT_FLOAT_EQ(fill.GetSize().x, 50);
    EXPECT_NEAR(fill.GetTransform().GetLocalPosition().x, -100 + 200 * 0.475f, 1e-3);
}

}  // namespace
}  // namespace engine::ui
