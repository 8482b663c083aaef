#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    Escape,  // the back key
    Return,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

// Input of the current frame. Hosts (the window, or tests through the headless host) inject events; what is
// injected between frames or during a frame is seen during the next frame.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();
    // The text typed during the frame (UTF-8).
    static std::string InputString();

    static void InjectKeyDown(KeyCode key);
    static void InjectTouch(const Touch& touch);
    static void InjectMouseButton(int button, bool pressed);
    static void InjectMousePosition(Vector2 position);
    static void InjectMouseScroll(Vector2 delta);
    static void InjectText(std::string_view utf8);
};

}  // namespace engine
