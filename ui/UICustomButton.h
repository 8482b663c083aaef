#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/Button.h"

// The toolkit's button that plays its click sound after the click handlers and reports every change of its
// look. Clicks of the right and middle mouse buttons are ignored.
class UICustomButton : public engine::ui::Button {
public:
    using StateCallback = std::function<void(State state, bool immediate)>;

    // The sound table id played after a click; -1 plays nothing.
    int32_t mSoundIndex = -1;
    StateCallback mCallState;

    void SetState(State state, bool immediate) override;
    void OnClick() override;

protected:
    // No other button's click is being dispatched, this one is enabled, and the touch is not the right or
    // middle mouse button.
    bool CanClick() const;
};
