#pragma once

#include "engine/ui/SpringPanel.h"

// The panel spring that moves in whole units: a frame whose step rounds back to where the panel is waits and
// lets the time add up, and a step that measures the same distance as the one before jumps to the target.
// Put on a panel's object, it takes every spring started on that panel.
class SpringPanelCustom : public engine::ui::SpringPanel {
public:
    void OnEnable() override;
    void Update() override;

    // Unscaled seconds since the last step that moved the panel.
    float GetPendingSeconds() const { return mDelta; }

private:
    float mDelta = 0;
    float prevSqrMagnitude = 0;
};
