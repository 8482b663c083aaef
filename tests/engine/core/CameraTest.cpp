#include "engine/core/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

class CameraTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        EngineFixture::TearDown();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST_F(CameraTest, OrthographicScreenAndWorldPointsMapBothWays) {
    engine::Screen::SetSize(200, 100);
    engine::GameObject& go = engine::GameObject::Create("camera");
    go.GetTransform().SetPosition({10, 20, -5});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(4);  // 8 high, 16 wide
    EXPECT_EQ(camera.GetPixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera.GetAspect(), 2);

    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    for (const Case& c : {Case{{100, 50, 0}, {10, 20, -5}}, Case{{0, 0, 5}, {2, 16, 0}},
                          Case{{200, 100, 1}, {18, 24, -4}}, Case{{150, 25, 0}, {14, 18, -5}}}) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "," << c.screen.y);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    }
    ExpectNear(camera.ScreenToViewportPoint({50, 50, 3}), {0.25f, 0.5f, 3});
}

TEST_F(CameraTest, ScreenRefusesASizeThatIsNotPositive) {
    engine::Screen::SetSize(0, 100);
    engine::Screen::SetSize(100, -1);
    EXPECT_EQ(engine::Screen::Width(), engine::Screen::kDefaultWidth);
    EXPECT_EQ(engine::Screen::Height(), engine::Screen::kDefaultHeight);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 2);
}

}  // namespace
