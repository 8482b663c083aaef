#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/UIEventHandler.h"

namespace engine::ui {

class TweenColor;
class Widget;

// A clickable widget with the usual visual states. Click handlers run in the order they were added. It is
// enabled for touches exactly while its object's 2D collider is. Each state tints its target widget: the
// normal state shows the colour the widget has at rest, the others multiply their tint into it, over a short
// fade unless the change is immediate.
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

    Widget* GetTweenTarget() const { return mTarget.Get(); }
    void SetTweenTarget(Widget* target);
    Color GetStateTint(State state) const { return mTints[static_cast<std::size_t>(state)]; }
    void SetStateTint(State state, Color tint) { mTints[static_cast<std::size_t>(state)] = tint; }
    float GetDuration() const { return mDuration; }
    void SetDuration(float seconds) { mDuration = seconds; }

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

    bool IsFading() const;
    void ShowStateColor(bool immediate);

    State mState = State::Normal;
    bool mTransitionPending = false;
    HandlerList mOnClick;
    Ref<Widget> mTarget;
    Ref<TweenColor> mFade;
    // Taken each time the button leaves its rest, so recolouring a resting button is kept.
    std::optional<Color> mRestColor;
    std::array<Color, 4> mTints{Color::White(), Color{1.0f, 0.9f, 0.7f, 1}, Color{0.7f, 0.62f, 0.48f, 1},
                                Color{0.5f, 0.5f, 0.5f, 1}};
    float mDuration = 0.15f;
};

}  // namespace engine::ui
