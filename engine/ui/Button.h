#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {

// A clickable widget with the usual visual states. Click handlers run in the order they were added.
class Button : public Behaviour {
public:
    enum class State { Normal, Hover, Pressed, Disabled };
    using ClickHandler = std::function<void()>;

    State GetState() const { return mState; }
    // Immediate skips the colour transition between states.
    void SetState(State state, bool immediate);
    bool IsTransitionPending() const { return mTransitionPending; }

    std::vector<ClickHandler>& GetOnClick() { return mOnClick; }
    // Runs every click handler unless the button is disabled; a throwing handler is logged.
    void Click();

private:
    State mState = State::Normal;
    bool mTransitionPending = false;
    std::vector<ClickHandler> mOnClick;
};

}  // namespace engine::ui
