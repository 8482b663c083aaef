/*
 * Turns a viewport point into a position about the root's centre and picks the tooltip's scale.
 */
#include "battle_view/ChipTooltipPlacement.h"

ChipTooltipPlacement ChipTooltipPlacement::For(engine::Vector3 viewport, float a, float screenWidth,
                                               float activeHeight, float currentZ) {
    ChipTooltipPlacement placement;
    if (a > 1.1f) {
        placement.scale = {a, a, 1};
    } else if (a < 0.9f) {
        // Mirrors a about 1, so the scale grows as a shrinks: 0.8 gives 1.2.
        placement.scale = {2 - a, 2 - a, 1};
    } else {
        placement.scale = {1, 1, 1};
    }
    placement.localPosition = {(viewport.x - 0.5f) * a * screenWidth, (viewport.y - 0.5f) * activeHeight,
                               currentZ};
    return placement;
}
