/*
 * Checks how the root fits the 1080 x 1920 design frame to screens of different shapes. For each
 * screen a sprite of the design size is drawn under the root, and its corners show where the frame
 * lands in pixels. The screen size is set before the root is created, and a frame runs before the
 * visible size is read.
 */
#include "engine/ui/Root.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiSceneFixture.h"

namespace engine::ui {
namespace {

struct ScreenCase {
    int width;
    int height;
    Vector2 visible;
    ScreenRect designFrame;  // where the 1080 x 1920 frame lands, in target pixels
};

class RootTest : public testing::UiSceneFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(RootTest, FitsTheDesignFrameOnTheConstrainingAxis) {
    const ScreenCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    camera->SetOrthographicSize(1);
    Root& root = GameObject::Create("root").AddComponent<Root>();
    Panel& panel = MakePanel("panel", &root.GetGameObject());
    MakeSprite(panel.GetGameObject(), 0, atlas, {}, {Root::kDesignWidth, Root::kDesignHeight});
    StepFrames(1);

    EXPECT_EQ(Root::GetVisibleSize(), c.visible);
    // Design units per screen pixel: 1920 / 2048 = 0.9375 on the 1536 x 2048 screen.
    EXPECT_FLOAT_EQ(Root::GetPixelSizeAdjustment(), c.visible.y / static_cast<float>(c.height));
    const DrawList list = Frame();
    ASSERT_EQ(list.Vertices().size(), 4u);
    // In the sprite's four vertices index 1 is the top left corner and index 3 the bottom right; y
    // grows downwards.
    const Vector2 topLeft = list.Vertices()[1].position;
    const Vector2 bottomRight = list.Vertices()[3].position;
    EXPECT_NEAR(topLeft.x, c.designFrame.x, 0.01);
    EXPECT_NEAR(topLeft.y, c.designFrame.y, 0.01);
    EXPECT_NEAR(bottomRight.x - topLeft.x, c.designFrame.width, 0.01);
    EXPECT_NEAR(bottomRight.y - topLeft.y, c.designFrame.height, 0.01);
}

// 1080 x 2400 is narrower than the design, so the width fits at scale 1 and the 480 spare pixels
// are split into 240 above and below. 1536 x 2048 is wider, so the height fits at 2048 / 1920: the
// frame is 1152 wide with 192 left at each side, and 1440 units are visible across.
INSTANTIATE_TEST_SUITE_P(Screens, RootTest,
                         ::testing::Values(ScreenCase{1080, 1920, {1080, 1920}, {0, 0, 1080, 1920}},
                                           ScreenCase{1080, 2400, {1080, 2400}, {0, 240, 1080, 1920}},
                                           ScreenCase{1536, 2048, {1440, 1920}, {192, 0, 1152, 2048}}));

}  // namespace
}  // namespace engine::ui
