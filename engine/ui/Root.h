#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

// The top of the UI: content is laid out for a 1080 x 1920 frame, which is fitted to the screen on its
// constraining axis (a narrower screen shows more height, a wider one more width). The root's scale maps that
// many units onto the view of an orthographic camera of size 1 below it.
class Root : public Behaviour {
public:
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;

    // The units the screen shows, for the current screen size.
    static Vector2 GetVisibleSize();
    // Units per screen pixel.
    static float GetPixelSizeAdjustment();

    // Sets the scale for the current screen now.
    void UpdateScale();

    void OnEnable() override { UpdateScale(); }
    void Update() override { UpdateScale(); }
};

}  // namespace engine::ui
