#include "engine/ui/Button.h"

#include <exception>

#include "engine/core/Debug.h"

namespace engine::ui {

void Button::SetState(State state, bool immediate) {
    mTransitionPending = !immediate && state != mState;
    mState = state;
}

void Button::Click() {
    if (mState == State::Disabled) {
        return;
    }
    // A handler may replace the list; run over a copy.
    const std::vector<ClickHandler> handlers = mOnClick;
    for (const ClickHandler& handler : handlers) {
        if (!handler) {
            continue;
        }
        try {
            handler();
        } catch (const std::exception& exception) {
            Debug::LogException(exception, &GetGameObject());
        }
    }
}

}  // namespace engine::ui
