#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {

struct UITouch;

// Put beside a Camera, it routes the pointers and typed text to the UI that camera draws (see
// UIEventRouter). With several UI cameras, the one drawn last is asked first; input is routed once a
// frame whichever of them updates first. The routing state is shared, as there is one pointer and one
// keyboard.
class UICamera : public Behaviour {
public:
    static constexpr float kDefaultMouseDragThreshold = 4;
    static constexpr float kDefaultTouchDragThreshold = 40;

    Camera* GetCamera() const;
    // Screen pixels a pointer must move while pressed before its press becomes a drag.
    float GetMouseDragThreshold() const { return mMouseDragThreshold; }
    void SetMouseDragThreshold(float pixels) { mMouseDragThreshold = pixels; }
    float GetTouchDragThreshold() const { return mTouchDragThreshold; }
    void SetTouchDragThreshold(float pixels) { mTouchDragThreshold = pixels; }

    // While set, nothing is delivered and pointers in progress are dropped.
    static bool GetIgnoreAllEvents();
    static void SetIgnoreAllEvents(bool ignore);
    // The pointer whose event is being delivered; null outside a delivery.
    static const UITouch* GetCurrentTouch();
    // Its id (-1, -2, -3 for mouse buttons, 0 and up for fingers); -1 outside a delivery.
    static int GetCurrentTouchID();
    static GameObject* GetHoveredObject();
    static GameObject* GetSelectedObject();
    static void SetSelectedObject(GameObject* object);
    // Whether a pointer is over (or pressed on) the UI this frame; also published to UIFocus.
    static bool IsOverUI();
    // The object a screen point touches through the UI cameras, or null.
    static GameObject* Raycast(Vector2 screenPoint);
    // The camera through which the current touch was pressed, else the first UI camera; null without one.
    static Camera* GetEventCamera();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float mMouseDragThreshold = kDefaultMouseDragThreshold;
    float mTouchDragThreshold = kDefaultTouchDragThreshold;
};

}  // namespace engine::ui
