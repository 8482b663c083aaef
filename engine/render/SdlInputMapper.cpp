/*
 * Translates SDL events into calls on InputState and signals for the window host. Keys, text and
 * mouse are injected as each event arrives, while finger events only collect in mTouches until
 * EndEvents hands them over, so a frame needs Handle for every event and then one EndEvents.
 * Positions depend on the window size, which must be set before the first event and then follows
 * the size events that pass through Handle.
 */
#include "engine/render/SdlInputMapper.h"

#include <SDL.h>

#include "engine/core/InputState.h"

namespace engine {

void SdlInputMapper::SetWindowSize(int width, int height) {
    // Zero or negative sizes become 1, so both sides stay positive.
    mWidth = width > 0 ? width : 1;
    mHeight = height > 0 ? height : 1;
}

std::optional<KeyCode> SdlInputMapper::MapKey(std::int32_t sdlKey) {
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the back button of phones and remotes
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            // Handle ignores a key without a mapping; what it types still arrives as a text event.
            return std::nullopt;
    }
}

std::optional<int> SdlInputMapper::MapMouseButton(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

Vector2 SdlInputMapper::FromWindow(int x, int y) const {
    // In a window 600 high, y 0 at the top becomes 600 and y 599 in the lowest row becomes 1.
    return {static_cast<float>(x), static_cast<float>(mHeight - y)};
}

Vector2 SdlInputMapper::FromNormalised(float x, float y) const {
    // In a window of 800 x 600, the finger position 0.25, 0.25 becomes 200, 450.
    return {x * static_cast<float>(mWidth), (1 - y) * static_cast<float>(mHeight)};
}

WindowSignal SdlInputMapper::HandleWindowEvent(std::uint8_t windowEvent, int data1, int data2) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Taken at once, so later events of the same frame are already measured against the
            // new size.
            SetWindowSize(data1, data2);
            return WindowSignal::None;
        case SDL_WINDOWEVENT_CLOSE:
            return WindowSignal::Close;
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowSignal::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
            return WindowSignal::Restored;
        case SDL_WINDOWEVENT_EXPOSED:
            return WindowSignal::Exposed;
        default:
            return WindowSignal::None;
    }
}

WindowSignal SdlInputMapper::Handle(const SDL_Event& event, InputState& input) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowSignal::Close;
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window.event, event.window.data1, event.window.data2);
        case SDL_TEXTINPUT:
            input.InjectText(event.text.text);
            return WindowSignal::None;
        case SDL_KEYDOWN:
            // Holding a key makes SDL send repeats; only the first press counts as a key down.
            if (event.key.repeat == 0) {
                if (const auto key = MapKey(event.key.keysym.sym)) {
                    input.InjectKeyDown(*key);
                }
            }
            return WindowSignal::None;
        case SDL_MOUSEMOTION:
            // SDL repeats each finger as a mouse; the finger events already carry the touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return WindowSignal::None;
            }
            input.InjectMousePosition(FromWindow(event.motion.x, event.motion.y));
            return WindowSignal::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return WindowSignal::None;
            }
            // The position goes in before the button, so that a press counts where it happened
            // even when no motion event came first. Buttons without a mapping still move the
            // pointer.
            input.InjectMousePosition(FromWindow(event.button.x, event.button.y));
            if (const auto button = MapMouseButton(event.button.button)) {
                input.InjectMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            return WindowSignal::None;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return WindowSignal::None;
            }
            // A flipped wheel reports its amounts with the opposite sign; multiplying by -1 turns
            // them back.
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.InjectMouseScroll(Vector2{event.wheel.preciseX, event.wheel.preciseY} * direction);
            return WindowSignal::None;
        }
        case SDL_FINGERDOWN:
            mTouches.Down(event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y));
            return WindowSignal::None;
        case SDL_FINGERMOTION:
            // The movement is scaled like the position, but y only changes sign because it is a
            // difference: dy 0.1 in a window 600 high is -60.
            mTouches.Move(event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y),
                          Vector2{event.tfinger.dx * static_cast<float>(mWidth),
                                  -event.tfinger.dy * static_cast<float>(mHeight)});
            return WindowSignal::None;
        case SDL_FINGERUP:
            mTouches.Up(event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y));
            return WindowSignal::None;
        default:
            return WindowSignal::None;
    }
}

void SdlInputMapper::EndEvents(InputState& input) {
    // Touches reach the input only here, so leaving this call out would lose them while the mouse
    // and keys went on working.
    for (const Touch& touch : mTouches.TakeFrame()) {
        input.InjectTouch(touch);
    }
}

}  // namespace engine
