/*
 * Moves injected input from the pending members to the visible ones, and tells real changes from
 * injections that changed nothing.
 */
#include "engine/core/InputState.h"

#include <algorithm>

namespace engine {

void InputState::Deliver() {
    // An injection sets the bit 1, the next delivery turns it into 2, and the one after into 0.
    // That second delivery is what clears the one-frame keys, edges, scroll and text.
    mDelivery = (mDelivery & kInjected) != 0 ? kDelivering : 0;
    mKeysDown = mPendingKeys;
    mPendingKeys = {};
    mTouches.swap(mPendingTouches);
    mPendingTouches.clear();
    // Held buttons and the position are copied without a reset, because they last until changed.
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

bool InputState::HasInjectedChanges() const {
    const auto any = [](const auto& flags) {
        return std::find(flags.begin(), flags.end(), true) != flags.end();
    };
    return any(mPendingKeys) || !mPendingTouches.empty() || any(mPendingPressed) || any(mPendingReleased) ||
           mPendingHeld != mMouseHeld || mPendingMousePosition.x != mMousePosition.x ||
           mPendingMousePosition.y != mMousePosition.y || mPendingScroll.x != 0 || mPendingScroll.y != 0 ||
           !mPendingInputString.empty();
}

void InputState::InjectMouseButton(int button, bool pressed) {
    if (!ValidButton(button)) {
        return;
    }
    const std::size_t index = Index(button);
    NoteInjected();
    // Only a change of the held state makes an edge. Press and release between two frames leave
    // both edges set and held false.
    if (pressed && !mPendingHeld[index]) {
        mPendingPressed[index] = true;
    } else if (!pressed && mPendingHeld[index]) {
        mPendingReleased[index] = true;
    }
    mPendingHeld[index] = pressed;
}

}  // namespace engine
