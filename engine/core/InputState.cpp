#include "engine/core/InputState.h"

namespace engine {

void InputState::BeginFrame() {
    mKeysDown = mPendingKeys;
    mPendingKeys = {};
    mTouches.swap(mPendingTouches);
    mPendingTouches.clear();
    mMouseHeld = mPendingHeld;
    mMousePressed = mPendingPressed;
    mMouseReleased = mPendingReleased;
    mPendingPressed = {};
    mPendingReleased = {};
    mMousePosition = mPendingMousePosition;
    mScrollDelta = mPendingScroll;
    mPendingScroll = {};
    mInputString.swap(mPendingInputString);
    mPendingInputString.clear();
}

void InputState::InjectMouseButton(int button, bool pressed) {
    if (!ValidButton(button)) {
        return;
    }
    const std::size_t index = Index(button);
    if (pressed && !mPendingHeld[index]) {
        mPendingPressed[index] = true;
    } else if (!pressed && mPendingHeld[index]) {
        mPendingReleased[index] = true;
    }
    mPendingHeld[index] = pressed;
}

}  // namespace engine
