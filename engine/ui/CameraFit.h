#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {

// Keeps the orthographic camera on its object showing the whole design frame of Root, fitted on the
// constraining axis: a tall, narrow screen shows more height rather than cutting the sides off.
class CameraFit : public Behaviour {
public:
    // Sets the camera's size for the current screen now; a change has every panel filled again.
    void Fit();

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};

}  // namespace engine::ui
