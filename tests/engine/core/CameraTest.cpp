#include "engine/core/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/RenderTexture.h"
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

TEST_F(CameraTest, PerspectiveProjectsKnownPixelsAndRoundTripsAtBothBattleAngles) {
    // The battle camera's two angles on the default 1080 x 1920 portrait screen.
    struct Case {
        float fieldOfView;
        Vector3 known;  // the screen point of world (1, 2, 10) seen from the origin
    };
    for (const Case& c : {Case{38, {818.8042f, 1517.6085f, 10}}, Case{47, {760.7849f, 1401.5698f, 10}}}) {
        SCOPED_TRACE(c.fieldOfView);
        engine::GameObject& go = engine::GameObject::Create("battle camera");
        auto& camera = go.AddComponent<engine::Camera>();
        camera.SetOrthographic(false);
        camera.SetFieldOfView(c.fieldOfView);
        ExpectNear(camera.WorldToScreenPoint({1, 2, 10}), c.known);
        ExpectNear(camera.WorldToScreenPoint({0, 0, 7}), {540, 960, 7});

        go.GetTransform().SetPosition({3, -40, 25});
        go.GetTransform().SetRotation(engine::Quaternion::Euler({35, 180, 0}));
        for (const Vector3 world : {Vector3{3, -30, 10}, Vector3{-4, -20, 0}, Vector3{8, -35, 12}}) {
            const Vector3 screen = camera.WorldToScreenPoint(world);
            EXPECT_GT(screen.z, 0);
            ExpectNear(camera.ScreenToWorldPoint(screen), world);
            // The ray through the point's pixel passes through the point.
            const engine::Ray ray = camera.ScreenPointToRay(screen);
            const float along = (world - ray.origin).Magnitude();
            ExpectNear(ray.GetPoint(along), world);
        }
        engine::Destroy(&go);
        StepFrames(1);
    }
}

TEST_F(CameraTest, ViewportRectAndTargetTexturePlaceTheCameraAndItsPass) {
    auto target = engine::RenderTexture::Create(200, 100);
    engine::GameObject& go = engine::GameObject::Create("capture camera");
    go.GetTransform().SetPosition({0, 0, -10});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetTargetTexture(target);
    camera.SetRect({0.5f, 0, 0.5f, 0.5f});
    camera.SetOrthographicSize(1);
    EXPECT_EQ(camera.GetPixelWidth(), 100);
    EXPECT_EQ(camera.GetPixelHeight(), 50);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {150, 25, 10});
    ExpectNear(camera.WorldToScreenPoint({2, 1, 0}), {200, 50, 10});
    // Draw-list points count from the target's top-left corner.
    EXPECT_EQ(camera.WorldToDrawPoint({0, 0, 0}), (engine::Vector2{150, 75}));
    const engine::Ray ray = camera.ScreenPointToRay({150, 25, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin, {0, 0, -10 + camera.GetNearClipPlane()});

    engine::DrawList list;
    engine::RenderPipeline::BuildFrame(list);
    ASSERT_EQ(list.Passes().size(), 1u);
    EXPECT_EQ(list.Passes()[0].target, target);
    // The bottom-right quarter, in the draw list's top-left pixels.
    EXPECT_EQ(list.Passes()[0].viewport, (engine::ScreenRect{100, 50, 100, 50}));

    // A copy made from the target's description draws the same size.
    auto copy = engine::RenderTexture::Create("copy", target->GetDescriptor());
    camera.SetTargetTexture(copy);
    engine::RenderPipeline::BuildFrame(list);
    EXPECT_EQ(list.Passes()[0].target, copy);
    EXPECT_EQ(list.Passes()[0].viewport, (engine::ScreenRect{100, 50, 100, 50}));
}

TEST_F(CameraTest, ScreenRefusesASizeThatIsNotPositive) {
    engine::Screen::SetSize(0, 100);
    engine::Screen::SetSize(100, -1);
    EXPECT_EQ(engine::Screen::Width(), engine::Screen::kDefaultWidth);
    EXPECT_EQ(engine::Screen::Height(), engine::Screen::kDefaultHeight);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 2);
}

}  // namespace
