#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Input.h"
#include "engine/render/TouchTracker.h"

union SDL_Event;

namespace engine {

class InputState;

// What an event asks of the window host beyond input.
enum class WindowSignal { None, Close, Minimised, Restored, Exposed };

// What SDL's events mean to the engine's input. Positions follow the engine's screen convention: pixels from
// the bottom-left corner of the window, y up. Kept apart from the window so that it can be fed made-up
// events.
class SdlInputMapper {
public:
    // The window size in pixels; flips y and scales the normalised finger positions.
    void SetWindowSize(int width, int height);
    int GetWindowWidth() const { return mWidth; }
    int GetWindowHeight() const { return mHeight; }

    // Injects the event's input (typed text included) and answers what it asks of the host.
    WindowSignal Handle(const SDL_Event& event, InputState& input);
    // After the last event of a frame: one touch per finger.
    void EndEvents(InputState& input);

    static std::optional<KeyCode> MapKey(std::int32_t sdlKey);
    // SDL's left, middle and right buttons are the engine's 0, 2 and 1.
    static std::optional<int> MapMouseButton(std::uint8_t sdlButton);

private:
    WindowSignal HandleWindowEvent(std::uint8_t windowEvent, int data1, int data2);
    Vector2 FromWindow(int x, int y) const;
    Vector2 FromNormalised(float x, float y) const;

    int mWidth = 1;
    int mHeight = 1;
    TouchTracker mTouches;
};

}  // namespace engine
