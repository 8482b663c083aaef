#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine::ui {

// What a component on a touchable object receives from the UI camera. Every handler does nothing unless
// overridden; the touch being handled is UICamera::GetCurrentTouch() during the call.
class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;

    virtual void OnPress([[maybe_unused]] bool pressed) {}
    virtual void OnClick() {}
    virtual void OnHover([[maybe_unused]] bool over) {}
    virtual void OnDragStart() {}
    // The pointer's movement in screen pixels since the last drag event.
    virtual void OnDrag([[maybe_unused]] Vector2 delta) {}
    virtual void OnDragEnd() {}
    // Mouse wheel notches, positive away from the user.
    virtual void OnScroll([[maybe_unused]] float delta) {}
    // Arrow-key movement of the selected object: one unit per key.
    virtual void OnPan([[maybe_unused]] Vector2 delta) {}
    virtual void OnSelect([[maybe_unused]] bool selected) {}
    // Text typed while the object is selected (UTF-8).
    virtual void OnInput([[maybe_unused]] std::string_view text) {}
};

}  // namespace engine::ui
