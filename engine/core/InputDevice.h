#pragma once

namespace engine {

// What the input hardware offers. The host says whether touches are the primary pointer (a phone, a touch
// screen); desktop runs default to the mouse.
class InputDevice {
public:
    static bool IsTouchSupported();
    static void SetTouchSupported(bool supported);
};

}  // namespace engine
