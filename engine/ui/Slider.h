#pragma once

#include "engine/ui/ProgressBar.h"

namespace engine::ui {

// A progress bar the user sets by pressing or dragging along its background.
class Slider : public ProgressBar {
public:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

private:
    void SetValueFromTouch();
};

}  // namespace engine::ui
