#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UITouch.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {

class UICamera;
class UIEventHandler;

// Turns a frame's mouse, touch and text input into UI events on the objects the pointers hit: hover, press,
// select, drag start / drag / drag end past a threshold, click on a release over the pressed object, wheel
// scroll and arrow-key pan. It reads no clock, so the time scale never changes what is delivered.
class UIEventRouter {
public:
    struct Hit {
        GameObject* object = nullptr;
        Camera* camera = nullptr;
    };

    // cameras: the UI cameras, the one drawn last first.
    void ProcessFrame(const std::vector<UICamera*>& cameras);
    // Forgets every pointer in progress without telling anyone (input is being ignored).
    void CancelAll();

    // The topmost hit through the cameras, asked in the order given.
    static Hit Raycast(const std::vector<UICamera*>& cameras, Vector2 screenPoint);

    const UITouch* GetCurrentTouch() const { return mCurrentTouch; }
    GameObject* GetHoveredObject() const { return mHovered.Get(); }
    GameObject* GetSelectedObject() const { return mSelected.Get(); }
    void SetSelectedObject(GameObject* object);
    bool IsOverUI() const { return mOverUI; }
    // Whether any pointer is held down.
    bool IsPressing() const;

    // Delivers one event to every active handler on the object; a throwing handler is logged.
    static void Send(GameObject* target, const std::function<void(UIEventHandler&)>& event);

private:
    struct Thresholds {
        float mouse = 0;
        float touch = 0;
    };

    static UITouch FreshTouch(int id, Vector2 at) {
        UITouch touch;
        touch.id = id;
        touch.pos = touch.lastPos = at;
        return touch;
    }
    void ProcessMouse();
    void ProcessTouches();
    void ProcessKeys();
    void Press(UITouch& touch, const Hit& hit);
    void Drag(UITouch& touch);
    void Release(UITouch& touch, bool canceled);
    void SetHovered(GameObject* object);
    void SendFor(const UITouch& touch, GameObject* target, const std::function<void(UIEventHandler&)>& event);

    Hit Raycast(Vector2 screenPoint) const { return Raycast(mCameras, screenPoint); }

    std::vector<UICamera*> mCameras;  // during ProcessFrame only
    Thresholds mThresholds;
    std::array<UITouch, 3> mMouse{FreshTouch(UITouch::kLeftMouse, {}), FreshTouch(UITouch::kRightMouse, {}),
                                  FreshTouch(UITouch::kMiddleMouse, {})};
    std::map<int, UITouch> mFingers;
    Ref<GameObject> mHovered;
    Ref<GameObject> mSelected;
    const UITouch* mCurrentTouch = nullptr;
    bool mOverUI = false;
};

}  // namespace engine::ui
