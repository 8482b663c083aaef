#pragma once

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// One pointer as the UI camera follows it: a mouse button (ids -1, -2, -3 for the left, right and middle
// buttons) or a finger (its id, 0 and up). Positions are screen pixels from the bottom-left, y up.
struct UITouch {
    static constexpr int kLeftMouse = -1;
    static constexpr int kRightMouse = -2;
    static constexpr int kMiddleMouse = -3;

    int id = kLeftMouse;
    Vector2 pos;
    Vector2 lastPos;
    Vector2 delta;       // movement since the previous frame
    Vector2 totalDelta;  // movement since the press
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    Ref<Camera> camera;  // the camera whose view the press hit
    bool pressStarted = false;
    bool dragStarted = false;

    bool IsMouse() const { return id < 0; }
};

}  // namespace engine::ui
