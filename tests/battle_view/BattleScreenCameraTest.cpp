#include <gtest/gtest.h>

#include <cmath>

#include "battle_view/BattleScreen.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "tests/battle_view/BattleViewFixture.h"

namespace {

class BattleScreenCameraTest : public battle_view_test::BattleViewFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        BattleViewFixture::TearDown();
    }
};

// Whatever the window's shape, the whole board shows and fills it on its constraining axis.
TEST_F(BattleScreenCameraTest, TheBoardFitsEveryWindowShape) {
    BuildScreen();
    struct Shape {
        int width;
        int height;
    };
    for (const Shape shape : {Shape{1920, 1080}, Shape{1024, 768}, Shape{1080, 720}, Shape{540, 960}}) {
        engine::Screen::SetSize(shape.width, shape.height);
        StepFrames(1);
        const engine::Camera& camera = screen->GetCamera();
        const engine::Vector3 corners[] = {{-960, -540, 0}, {960, 540, 0}};
        for (const engine::Vector3 corner : corners) {
            const engine::Vector3 viewport = camera.WorldToViewportPoint(corner);
            EXPECT_GE(viewport.x, -1e-4f) << shape.width << "x" << shape.height;
            EXPECT_LE(viewport.x, 1 + 1e-4f) << shape.width << "x" << shape.height;
            EXPECT_GE(viewport.y, -1e-4f) << shape.width << "x" << shape.height;
            EXPECT_LE(viewport.y, 1 + 1e-4f) << shape.width << "x" << shape.height;
        }
        const engine::Vector3 left = camera.WorldToViewportPoint({-960, 0, 0});
        const engine::Vector3 bottom = camera.WorldToViewportPoint({0, -540, 0});
        // Touching the edges on one axis at least.
        EXPECT_TRUE(std::abs(left.x) < 1e-3f || std::abs(bottom.y) < 1e-3f)
            << shape.width << "x" << shape.height;
    }
}

}  // namespace
