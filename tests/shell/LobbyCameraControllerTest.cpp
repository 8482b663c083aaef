#include "shell/LobbyCameraController.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputDevice.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/UIFocus.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

constexpr float kStartSize = 40;
const Vector3 kStartPosition{0, 0, -10};
constexpr float kScreenWidth = engine::Screen::kDefaultWidth;

enum class Pointer { Mouse, Touch };

class LobbyCameraControllerTest : public engine::testing::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MakeCamera(kStartPosition);
  }
  // A fresh camera at rest at that position, in place of the previous one.
  void MakeCamera(Vector3 position) {
    if (camera) {
      engine::Destroy(&camera->GetGameObject());
    }
    GameObject &go = GameObject::Create("LobbyCamera");
    go.GetTransform().SetPosition(position);
    camera = &go.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kStartSize);
    controller = &go.AddComponent<LobbyCameraController>();
    controller->SetBoxCollider(bounds);
    StepFrames(1);
  }
  void TearDown() override {
    engine::InputDevice::SetTouchSupported(false);
    engine::UIFocus::SetPointerOverUI(false);
    EngineFixture::TearDown();
  }

  Vector3 Position() const { return camera->GetTransform().GetPosition(); }

  // One frame of a one-finger (or left-button) drag: begins, moves, ends.
  void DragFrame(Pointer pointer, TouchPhase phase, Vector2 at) {
    if (pointer == Pointer::Touch) {
      engine::InputDevice::SetTouchSupported(true);
      Input::InjectTouch(Touch{7, phase, at, {}});
    } else {
      Input::InjectMousePosition(at);
      if (phase == TouchPhase::Began) {
        Input::InjectMouseButton(0, true);
      } else if (phase == TouchPhase::Ended) {
        Input::InjectMouseButton(0, false);
      }
    }
    StepFrames(1);
  }

  void PinchFrame(float distance) {
    engine::InputDevice::SetTouchSupported(true);
    const TouchPhase phase = TouchPhase::Moved;
    Input::InjectTouch(Touch{1, phase, {540 - distance / 2, 960}, {}});
    Input::InjectTouch(Touch{2, phase, {540 + distance / 2, 960}, {}});
    StepFrames(1);
  }

  engine::Camera *camera = nullptr;
  LobbyCameraController *controller = nullptr;
  engine::BoxCollider2D *bounds = nullptr;
};

class LobbyCameraDragTest : public LobbyCameraControllerTest,
                            public ::testing::WithParamInterface<Pointer> {};

TEST_P(LobbyCameraDragTest, DragPansTheViewAgainstTheFingerAndEasesThere) {
  // A tenth of the screen's width to the left is 1.6 world units to the right.
  DragFrame(GetParam(), TouchPhase::Began, {540, 960});
  DragFrame(GetParam(), TouchPhase::Moved, {540 - kScreenWidth / 10, 960});
  DragFrame(GetParam(), TouchPhase::Ended, {540 - kScreenWidth / 10, 960});

  EXPECT_FLOAT_EQ(controller->GetTargetPosition().x, kStartPosition.x + 1.6f);
  EXPECT_FLOAT_EQ(controller->GetTargetPosition().y, kStartPosition.y);
  EXPECT_LT(Position().x, kStartPosition.x + 1.6f);
  StepSeconds(2);
  EXPECT_NEAR(Position().x, kStartPosition.x + 1.6f, 1e-3);
  EXPECT_FLOAT_EQ(Position().z, kStartPosition.z);
}

TEST_P(LobbyCameraDragTest, ADragThatStartsOnTheInterfaceNeverPans) {
  engine::UIFocus::SetPointerOverUI(true);
  DragFrame(GetParam(), TouchPhase::Began, {540, 960});
  engine::UIFocus::SetPointerOverUI(false);
  for (float x : {500.f, 400.f, 300.f}) {
    DragFrame(GetParam(), TouchPhase::Moved, {x, 900});
  }
  StepSeconds(1);
  EXPECT_EQ(Position(), kStartPosition);
}

INSTANTIATE_TEST_SUITE_P(Pointers, LobbyCameraDragTest,
                         ::testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const auto &info) {
                           return info.param == Pointer::Mouse ? "Mouse"
                                                               : "Touch";
                         });

TEST_F(LobbyCameraControllerTest, PinchZoomsFromItsSecondFrameWithinTheBounds) {
  struct Case {
    float from;
    float to;
    float target;
  };
  // Spreading apart zooms in (a smaller size); 0.2 size per pixel of change.
  for (const Case &c : {Case{100, 200, 20}, Case{100, 50, 50},
                        Case{100, 1000, 10}, Case{1000, 100, 85}}) {
    SCOPED_TRACE(c.to);
    MakeCamera(kStartPosition);
    PinchFrame(c.from);
    EXPECT_FLOAT_EQ(controller->GetTargetZoom(), kStartSize);
    PinchFrame(c.to);
    EXPECT_FLOAT_EQ(controller->GetTargetZoom(), c.target);
  }
  StepSeconds(2);
  EXPECT_NEAR(camera->GetOrthographicSize(), 85, 1e-3);
}

TEST_F(LobbyCameraControllerTest, APinchThatStartsOnTheInterfaceDoesNotZoom) {
  engine::UIFocus::SetPointerOverUI(true);
  PinchFrame(100);
  engine::UIFocus::SetPointerOverUI(false);
  PinchFrame(300);
  EXPECT_FLOAT_EQ(controller->GetTargetZoom(), kStartSize);
}

TEST_F(LobbyCameraControllerTest,
       WheelZoomsWithinTheBoundsUnlessOverTheInterface) {
  struct Case {
    float notches;
    bool overUI;
    float target;
  };
  for (const Case &c :
       {Case{1, false, kStartSize - 0.75f}, Case{-2, false, kStartSize + 1.5f},
        Case{100, false, 10}, Case{-100, false, 85},
        Case{5, true, kStartSize}}) {
    SCOPED_TRACE(c.notches);
    MakeCamera(kStartPosition);
    engine::UIFocus::SetPointerOverUI(c.overUI);
    Input::InjectMouseScroll({0, c.notches});
    const float before = controller->GetTargetZoom();
    StepFrames(1);
    EXPECT_FLOAT_EQ(before, kStartSize);
    EXPECT_FLOAT_EQ(controller->GetTargetZoom(), c.target);
    engine::UIFocus::SetPointerOverUI(false);
  }
}

class LobbyCameraBoundsTest : public LobbyCameraControllerTest {
protected:
  void SetUp() override {
    LobbyCameraControllerTest::SetUp();
    GameObject &area = GameObject::Create("LobbyBounds");
    area.GetTransform().SetPosition({100, 0, 0});
    bounds = &area.AddComponent<engine::BoxCollider2D>();
  }
};

TEST_F(LobbyCameraBoundsTest,
       TheViewStaysInsideTheBoxAndTheLowLimitWinsWhenItIsTooSmall) {
  // The view is 40 high and 22.5 wide (half sizes).
  struct Case {
    Vector2 size;
    Vector3 from;
    Vector2 rests;
  };
  const Case cases[] = {
      {{200, 200}, {0, 0, -10}, {100 - 100 + 22.5f, 0}},
      {{200, 200}, {250, 90, -10}, {100 + 100 - 22.5f, 100 - 40}},
      {{200, 200}, {110, -30, -10}, {110, -30}},
      // Narrower and lower than the view: the left and bottom limits plus the
      // half view.
      {{20, 30}, {50, 0, -10}, {100 - 10 + 22.5f, -15 + 40}},
      {{20, 30}, {150, 0, -10}, {100 - 10 + 22.5f, -15 + 40}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size.x << " " << c.from.x);
    bounds->SetSize(c.size);
    MakeCamera(c.from);
    EXPECT_FLOAT_EQ(Position().x, c.rests.x);
    EXPECT_FLOAT_EQ(Position().y, c.rests.y);
    EXPECT_FLOAT_EQ(Position().z, -10);
  }
}

} // namespace
