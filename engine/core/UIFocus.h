#pragma once

namespace engine {

// Whether the pointer or a touch is on the user interface: the widget toolkit reports it from its hit test,
// and world-space input (a camera drag, a board touch) leaves such input to the interface.
class UIFocus {
public:
    static bool IsPointerOverUI();
    static void SetPointerOverUI(bool over);
};

}  // namespace engine
