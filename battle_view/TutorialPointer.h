#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

// Where a battle tutorial's pointer panel stands: the point of its step, as a viewport point of the battle
// camera, moved by the step's offset in 1920 x 1080 design pixels onto the UI root.
class TutorialPointer {
public:
    struct UiRoot {
        float pixelSizeAdjustment = 1;
        float screenWidth = 0;
        float activeHeight = 0;
    };

    // The UI root's values for the current screen.
    static UiRoot CurrentRoot();
    // The panel's local position for a step of that point type; none for a type that places nothing, whose
    // panel stays at zero. A missing offset value counts as 0.
    static std::optional<engine::Vector3> LocalPosition(std::int32_t type, engine::Vector2 viewport,
                                                        const std::vector<std::int32_t>& offset,
                                                        const UiRoot& root);
};
