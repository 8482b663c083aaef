/*
 * Polls the input once per frame and carries each pointer through press, drag and release,
 * delivering events to the objects hit. ProcessFrame handles the mouse, then fingers, then keys,
 * so typed text goes to whatever a press has just selected. Pointer state lives in three permanent
 * mouse slots and a map of fingers that exist only while held. Pointer events go through SendFor,
 * which publishes the touch as the current one, and then Send. Handlers run in the middle of this
 * processing and may change the selection or the layout, so state is stored before they are
 * called.
 */
#include "engine/ui/UIEventRouter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/CurrentScope.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawSource.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIHitTest.h"

namespace engine::ui {
void UIEventRouter::Send(GameObject* target, const std::function<void(UIEventHandler&)>& event) {
    if (!target || !target->IsActiveInHierarchy()) {
        return;
    }
    // Handlers may add components; deliver to those present when the event arrived.
    std::vector<std::pair<Behaviour*, UIEventHandler*>> receivers;
    for (int i = 0; i < target->GetComponentCount(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(&target->GetComponentAt(i));
        // A component that is not a Behaviour makes the first cast null, and casting that null
        // again yields null, so it is skipped without a separate check.
        if (auto* handler = dynamic_cast<UIEventHandler*>(behaviour)) {
            receivers.emplace_back(behaviour, handler);
        }
    }
    for (auto& [behaviour, handler] : receivers) {
        // Tested just before each delivery, so a handler disabled by an earlier one in the same
        // round gets nothing.
        if (!behaviour->IsActiveAndEnabled()) {
            continue;
        }
        try {
            // An exception derived from std::exception ends only this handler's call; the
            // receivers after it still get the event.
            event(*handler);
        } catch (const std::exception& exception) {
            Debug::LogException(exception, target);
        }
    }
}

void UIEventRouter::SendFor(const UITouch& touch, GameObject* target,
                            const std::function<void(UIEventHandler&)>& event) {
    const CurrentScope<const UITouch> scope(mCurrentTouch, &touch);
    Send(target, event);
}

// The first camera with a hit wins, whatever lies under the point in later ones. Without a hit
// both pointers of the result are null.
UIEventRouter::Hit UIEventRouter::Raycast(const std::vector<UICamera*>& cameras, Vector2 screenPoint) {
    // Handlers may have changed the layout since the last frame drawn; hit what the next frame shows.
    UIDrawSource::Get().UpdateDrawOrder();
    for (UICamera* uiCamera : cameras) {
        Camera* camera = uiCamera->GetCamera();
        if (!camera || !camera->IsActiveAndEnabled()) {
            continue;
        }
        if (GameObject* object = UIHitTest::Find(*camera, screenPoint)) {
            return {object, camera};
        }
    }
    return {};
}

void UIEventRouter::SetSelectedObject(GameObject* object) {
    GameObject* previous = mSelected.Get();
    if (previous == object) {
        return;
    }
    // Stored before anyone is told, so a nested call from a handler starts from the new selection.
    // If A is deselected for B and A's handler selects C, C gets OnSelect(true) and B never does.
    mSelected = Ref<GameObject>(object);
    Send(previous, [](UIEventHandler& handler) { handler.OnSelect(false); });
    // A deselect handler may have chosen another object; it wins.
    if (mSelected.Get() == object) {
        Send(object, [](UIEventHandler& handler) { handler.OnSelect(true); });
    }
}

// Mouse slots are permanent and need their flag checked, whereas a finger is in the map only while
// held. A press that hit no object counts too.
bool UIEventRouter::IsPressing() const {
    for (const UITouch& mouse : mMouse) {
        if (mouse.pressStarted) {
            return true;
        }
    }
    return !mFingers.empty();
}

void UIEventRouter::CancelAll() {
    for (UITouch& mouse : mMouse) {
        // Keeps the id and the last position and drops the rest of the press. The selected object
        // is left as it is.
        mouse = FreshTouch(mouse.id, mouse.pos);
    }
    mFingers.clear();
    mHovered.Reset();
    mOverUI = false;
}

void UIEventRouter::ProcessFrame(const std::vector<UICamera*>& cameras) {
    mCameras = cameras;
    if (!cameras.empty()) {
        // The first camera's thresholds apply to pointers on all cameras. With no cameras the
        // previous values stay in force.
        mThresholds = {cameras.front()->GetMouseDragThreshold(), cameras.front()->GetTouchDragThreshold()};
    }
    mOverUI = false;
    ProcessMouse();
    ProcessTouches();
    ProcessKeys();
    mCameras.clear();
}

void UIEventRouter::SetHovered(GameObject* object) {
    GameObject* previous = mHovered.Get();
    if (previous == object) {
        return;
    }
    mHovered = Ref<GameObject>(object);
    const UITouch& mouse = mMouse[0];
    SendFor(mouse, previous, [](UIEventHandler& handler) { handler.OnHover(false); });
    SendFor(mouse, object, [](UIEventHandler& handler) { handler.OnHover(true); });
}

void UIEventRouter::ProcessMouse() {
    const Vector2 position = Input::MousePosition();
    // One raycast serves hover, wheel and the presses of all three buttons, since they share a
    // position.
    const Hit hit = Raycast(position);
    bool anyHeld = false;
    for (int button = 0; button < static_cast<int>(mMouse.size()); ++button) {
        // A button let go this frame still counts through pressStarted, because its release is
        // handled further down. Hover therefore moves on in the next frame.
        anyHeld =
            anyHeld || Input::GetMouseButton(button) || mMouse[static_cast<std::size_t>(button)].pressStarted;
    }
    // Hover follows the pointer only while no button is held, so a drag keeps its highlight.
    if (!anyHeld) {
        SetHovered(hit.object);
    }
    mOverUI = mOverUI || hit.object != nullptr;

    const float wheel = Input::MouseScrollDelta().y;
    if (wheel != 0) {
        SendFor(mMouse[0], hit.object, [wheel](UIEventHandler& handler) { handler.OnScroll(wheel); });
    }

    for (int button = 0; button < static_cast<int>(mMouse.size()); ++button) {
        UITouch& touch = mMouse[static_cast<std::size_t>(button)];
        touch.lastPos = touch.pos;
        touch.pos = position;
        touch.delta = touch.pos - touch.lastPos;
        if (Input::GetMouseButtonDown(button)) {
            if (touch.pressStarted) {
                Release(touch, true);  // the button's release was lost
            }
            Press(touch, hit);
        } else if (touch.pressStarted) {
            Drag(touch);
        }
        // Tested apart from the branch above, so a button that went down and up within one frame
        // is both pressed and released and can still click. Movement in the release frame has
        // already been dragged by then.
        if (Input::GetMouseButtonUp(button) && touch.pressStarted) {
            Release(touch, false);
        }
    }
}

void UIEventRouter::ProcessTouches() {
    std::vector<int> seen;
    for (int index = 0; index < Input::TouchCount(); ++index) {
        const Touch input = Input::GetTouch(index);
        seen.push_back(input.fingerId);
        auto found = mFingers.find(input.fingerId);
        if (found != mFingers.end() && input.phase == TouchPhase::Began) {
            // A new touch under an id still held: the old one's end was lost.
            Release(found->second, true);
            mFingers.erase(found);
            found = mFingers.end();
        }
        // Being unknown makes a finger new, whatever its phase, so one whose beginning was never
        // reported still gets a press before anything else.
        const bool began = found == mFingers.end();
        UITouch& touch =
            began ? mFingers.emplace(input.fingerId, FreshTouch(input.fingerId, input.position)).first->second
                  : found->second;
        // Starting at its own position gives a new finger a zero delta.
        touch.lastPos = began ? input.position : touch.pos;
        touch.pos = input.position;
        touch.delta = touch.pos - touch.lastPos;
        if (began) {
            Press(touch, Raycast(touch.pos));
        } else {
            Drag(touch);
        }
        // Depends on what the press hit, so a finger that slid off its object still counts as over
        // the UI.
        mOverUI = mOverUI || touch.pressed.Get() != nullptr;
        if (input.phase == TouchPhase::Ended || input.phase == TouchPhase::Canceled) {
            Release(touch, input.phase == TouchPhase::Canceled);
            // Erased by id after the release; touch refers into the map and must not be used past
            // this point.
            mFingers.erase(input.fingerId);
        }
    }
    // A held finger is reported every frame; one that is no longer reported is gone without an end.
    for (auto it = mFingers.begin(); it != mFingers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            // Released as canceled: the object gets OnPress(false) and, if dragging, OnDragEnd,
            // but no click.
            Release(it->second, true);
            it = mFingers.erase(it);
        } else {
            ++it;
        }
    }
}

void UIEventRouter::ProcessKeys() {
    GameObject* selected = mSelected.Get();
    if (!selected) {
        return;
    }
    const std::string text = Input::InputString();
    if (!text.empty()) {
        Send(selected, [&text](UIEventHandler& handler) { handler.OnInput(text); });
    }
    Vector2 pan;
    // Opposite arrows cancel out: left and right together leave x at 0, and no pan is sent unless
    // y moved.
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        pan.x -= 1;
    if (Input::GetKeyDown(KeyCode::RightArrow))
        pan.x += 1;
    if (Input::GetKeyDown(KeyCode::DownArrow))
        pan.y -= 1;
    if (Input::GetKeyDown(KeyCode::UpArrow))
        pan.y += 1;
    if (pan != Vector2{}) {
        Send(selected, [pan](UIEventHandler& handler) { handler.OnPan(pan); });
    }
}

// The touch is filled in before OnPress, so the handler sees the new press and not the last one. A
// press on empty space sends no OnPress but still clears the selection.
void UIEventRouter::Press(UITouch& touch, const Hit& hit) {
    touch.pressed = Ref<GameObject>(hit.object);
    touch.camera = Ref<Camera>(hit.camera);
    touch.dragged.Reset();
    touch.pressStarted = true;
    touch.dragStarted = false;
    touch.delta = {};
    touch.totalDelta = {};
    SendFor(touch, hit.object, [](UIEventHandler& handler) { handler.OnPress(true); });
    // SetSelectedObject uses plain Send, so the touch is published here for the OnSelect handlers.
    const CurrentScope<const UITouch> scope(mCurrentTouch, &touch);
    SetSelectedObject(hit.object);
}

void UIEventRouter::Drag(UITouch& touch) {
    if (touch.delta == Vector2{}) {
        return;
    }
    touch.totalDelta += touch.delta;
    if (!touch.dragStarted) {
        const float threshold = touch.IsMouse() ? mThresholds.mouse : mThresholds.touch;
        // Measures the net distance from the press, not the path. With a threshold of 10, moving 6
        // right twice gives 6, then 12, which sends OnDragStart and OnDrag with (12, 0); 6 right
        // and 6 back gives 0 and starts nothing.
        if (touch.totalDelta.Magnitude() < threshold) {
            return;
        }
        touch.dragStarted = true;
        // The drag belongs to the pressed object from here on, wherever the pointer goes.
        touch.dragged = touch.pressed;
        SendFor(touch, touch.dragged.Get(), [](UIEventHandler& handler) { handler.OnDragStart(); });
        // The first drag carries the way moved below the threshold, so no movement is lost.
        const Vector2 sinceStart = touch.totalDelta;
        SendFor(touch, touch.dragged.Get(),
                [sinceStart](UIEventHandler& handler) { handler.OnDrag(sinceStart); });
        return;
    }
    const Vector2 delta = touch.delta;
    SendFor(touch, touch.dragged.Get(), [delta](UIEventHandler& handler) { handler.OnDrag(delta); });
}

// Sends OnPress(false) first, then either OnDragEnd or OnClick, never both. A canceled release
// still ends a drag but cannot click.
void UIEventRouter::Release(UITouch& touch, bool canceled) {
    GameObject* pressed = touch.pressed.Get();
    SendFor(touch, pressed, [](UIEventHandler& handler) { handler.OnPress(false); });
    if (touch.dragStarted) {
        // The raycast comes last in the condition because it rebuilds the draw order. It also runs
        // after OnPress(false), so an object that handler hid is not clicked.
        SendFor(touch, touch.dragged.Get(), [](UIEventHandler& handler) { handler.OnDragEnd(); });
    } else if (!canceled && pressed && Raycast(touch.pos).object == pressed) {
        SendFor(touch, pressed, [](UIEventHandler& handler) { handler.OnClick(); });
    }
    // Reset last, since the handlers above read the touch while it still describes the press.
    touch = FreshTouch(touch.id, touch.pos);
}

}  // namespace engine::ui
