#pragma once

#include <string>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui::testing {

// A headless engine with one UI camera that maps a world unit to a screen pixel, world (0, 0) at the centre
// of the screen, and helpers that script the pointer a frame at a time.
class UIInputFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UICamera::SetIgnoreAllEvents(false);  // the flag outlives engines, as it outlives UI cameras
        GameObject& cameraObject = GameObject::Create("UI Camera");
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetOrthographicSize(static_cast<float>(Screen::Height()) / 2);
        mUICamera = &cameraObject.AddComponent<UICamera>();
        StepFrames(1);
    }

public:
    // A touchable box of the given size centred at a world point, drawn at the given depth.
    static GameObject& MakeBox(const std::string& name, Vector2 centre, Vector2 size, int depth = 0,
                               GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
        Widget& widget = object.AddComponent<Widget>();
        widget.SetSize(size);
        widget.SetDepth(depth);
        object.AddComponent<BoxCollider2D>().SetSize(size);
        return object;
    }

public:
    using EngineFixture::StepFrames;

    // Screen pixels of a world point.
    static Vector2 OnScreen(Vector2 world) {
        return {world.x + static_cast<float>(Screen::Width()) / 2,
                world.y + static_cast<float>(Screen::Height()) / 2};
    }

    void MouseDown(Vector2 world, int button = 0) {
        Input::InjectMousePosition(OnScreen(world));
        Input::InjectMouseButton(button, true);
        StepFrames(1);
    }
    void MouseMove(Vector2 world) {
        Input::InjectMousePosition(OnScreen(world));
        StepFrames(1);
    }
    void MouseUp(Vector2 world, int button = 0) {
        Input::InjectMousePosition(OnScreen(world));
        Input::InjectMouseButton(button, false);
        StepFrames(1);
    }
    // A horizontal mouse drag from the world origin in four steps, then frames for the springs to settle.
    void Swipe(float dx, int settleFrames = 180) {
        MouseDown({0, 0});
        for (int step = 1; step <= 4; ++step) {
            MouseMove({dx * static_cast<float>(step) / 4, 0});
        }
        MouseUp({dx, 0});
        StepFrames(settleFrames);
    }
    void Finger(int id, TouchPhase phase, Vector2 world) {
        Touch touch;
        touch.fingerId = id;
        touch.phase = phase;
        touch.position = OnScreen(world);
        Input::InjectTouch(touch);
        StepFrames(1);
    }

protected:
    UICamera* mUICamera = nullptr;
};

}  // namespace engine::ui::testing
