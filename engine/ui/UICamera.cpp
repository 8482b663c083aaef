/*
 * Shares one event router among all enabled UI cameras and runs it once a frame. The cameras
 * register on enable, and the first to update in a frame passes the whole list, topmost first, to
 * the router and publishes to UIFocus whether a pointer is over the UI. The static accessors read
 * the same shared state, so they answer alike whichever camera is active.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UIFocus.h"
#include "engine/ui/UIEventRouter.h"

namespace engine::ui {
namespace {

struct RoutingState {
    std::vector<UICamera*> cameras;  // in the order they were enabled
    UIEventRouter router;
    bool ignoreAllEvents = false;
    // The last frame handled; -1 means none since the start or the last reset.
    std::int64_t routedFrame = -1;
};

RoutingState& State() {
    static RoutingState state;
    return state;
}

float CameraDepth(const UICamera* uiCamera) {
    const Camera* camera = uiCamera->GetCamera();
    // A UICamera without a Camera beside it sorts as depth 0.
    return camera ? camera->GetDepth() : 0;
}

std::vector<UICamera*> DrawnLastFirst() {
    // Sorts a copy, so the shared list keeps the enabling order that breaks ties.
    std::vector<UICamera*> cameras = State().cameras;
    // Higher depth comes first; the stable sort leaves cameras of equal depth in the order they
    // were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const UICamera* a, const UICamera* b) { return CameraDepth(a) > CameraDepth(b); });
    return cameras;
}

}  // namespace

Camera* UICamera::GetCamera() const {
    return GetGameObject().GetComponent<Camera>();
}

bool UICamera::GetIgnoreAllEvents() {
    return State().ignoreAllEvents;
}

void UICamera::SetIgnoreAllEvents(bool ignore) {
    State().ignoreAllEvents = ignore;
    if (ignore) {
        State().router.CancelAll();
        // Published here because Update returns early while events are ignored and would leave the
        // old value standing.
        UIFocus::SetPointerOverUI(false);
    }
}

const UITouch* UICamera::GetCurrentTouch() {
    return State().router.GetCurrentTouch();
}

int UICamera::GetCurrentTouchID() {
    const UITouch* touch = GetCurrentTouch();
    return touch ? touch->id : UITouch::kLeftMouse;
}

GameObject* UICamera::GetHoveredObject() {
    return State().router.GetHoveredObject();
}

GameObject* UICamera::GetSelectedObject() {
    return State().router.GetSelectedObject();
}

void UICamera::SetSelectedObject(GameObject* object) {
    State().router.SetSelectedObject(object);
}

bool UICamera::IsOverUI() {
    return State().router.IsOverUI();
}

GameObject* UICamera::Raycast(Vector2 screenPoint) {
    // Casts afresh through the current cameras, so the answer does not depend on the last routed
    // frame.
    return UIEventRouter::Raycast(DrawnLastFirst(), screenPoint).object;
}

Camera* UICamera::GetEventCamera() {
    // Outside a delivery, or when the touch has no camera, the choice falls to the topmost UI
    // camera that has a Camera.
    if (const UITouch* touch = GetCurrentTouch(); touch && touch->camera) {
        return touch->camera.Get();
    }
    const std::vector<UICamera*> cameras = DrawnLastFirst();
    for (UICamera* uiCamera : cameras) {
        if (Camera* camera = uiCamera->GetCamera()) {
            return camera;
        }
    }
    return nullptr;
}

void UICamera::OnEnable() {
    State().cameras.push_back(this);
}

void UICamera::OnDisable() {
    RoutingState& state = State();
    state.cameras.erase(std::remove(state.cameras.begin(), state.cameras.end(), this), state.cameras.end());
    if (state.cameras.empty()) {
        // Nothing routes any more: pointers start afresh when a UI camera comes back (a new scene, or the
        // camera hidden while a movie plays). Whether input is ignored is the game's to say and stays.
        state.router = UIEventRouter{};
        // Lets a camera enabled later in this same frame route it with the fresh router.
        state.routedFrame = -1;
        UIFocus::SetPointerOverUI(false);
    }
}

void UICamera::Update() {
    RoutingState& state = State();
    if (state.routedFrame == Time::FrameCount()) {
        return;
    }
    // Marked before the ignore test, so a frame skipped while ignoring is spent: if events are
    // allowed again later in it, routing resumes with the next frame.
    state.routedFrame = Time::FrameCount();
    if (state.ignoreAllEvents) {
        return;
    }
    // A separate list, so a handler that enables or disables a UI camera does not alter the one
    // being routed.
    const std::vector<UICamera*> cameras = DrawnLastFirst();
    state.router.ProcessFrame(cameras);
    UIFocus::SetPointerOverUI(state.router.IsOverUI());
}

}  // namespace engine::ui
