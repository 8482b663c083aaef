#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/UIEventHandler.h"

namespace engine::ui {

// A clickable widget with the usual visual states. Click handlers run in the order they were added. It is
// enabled for touches exactly while its object's 2D collider is.
class Button : public Behaviour, public UIEventHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };
    using ClickHandler = std::function<void()>;

    // The button whose click handlers are running; null outside a click.
    static Button* GetCurrent() { return sCurrent; }

    State GetState() const { return mState; }
    // Immediate skips the colour transition between states.
    virtual void SetState(State state, bool immediate);
    bool IsTransitionPending() const { return mTransitionPending; }

    // Enabled as a behaviour, and its collider (when it has one) enabled.
    bool GetIsEnabled() const;
    // Switches the collider and shows the matching state.
    void SetIsEnabled(bool enabled);

    HandlerList& GetOnClick() { return mOnClick; }
    // Runs every click handler unless the button is disabled; a throwing handler is logged.
    void Click();

    // A click from the UI camera: runs the handlers with GetCurrent() set, unless another button's click is
    // being dispatched or this button is not enabled.
    void OnClick() override;
    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Button* sCurrent = nullptr;

    State mState = State::Normal;
    bool mTransitionPending = false;
    HandlerList mOnClick;
};

}  // namespace engine::ui
