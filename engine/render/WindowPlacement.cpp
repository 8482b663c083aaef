/*
 * Computes the size from the usable height first and falls back to the width when that would be
 * too wide.
 */
#include "engine/render/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace engine {

DesktopRect FitWindowToDisplay(int designWidth, int designHeight, const DesktopRect& usable, int percent) {
    // Also keeps the divisions below from dividing by zero.
    if (designWidth <= 0 || designHeight <= 0 || usable.width <= 0 || usable.height <= 0) {
        return {usable.x, usable.y, std::max(designWidth, 1), std::max(designHeight, 1)};
    }
    // Whole pixels in integers, so the size is exact for every display.
    std::int64_t height = std::int64_t{usable.height} * percent / 100;
    std::int64_t width = height * designWidth / designHeight;
    const std::int64_t widthLimit = std::int64_t{usable.width} * percent / 100;
    // A 1920 by 1080 design on a usable 1080 by 1920 at 90 percent first gets 3072 by 1728; the
    // width limit of 972 then makes it 972 by 546.
    if (width > widthLimit) {
        width = widthLimit;
        height = width * designHeight / designWidth;
    }
    DesktopRect placed;
    placed.width = static_cast<int>(std::max<std::int64_t>(width, 1));
    placed.height = static_cast<int>(std::max<std::int64_t>(height, 1));
    placed.x = usable.x + (usable.width - placed.width) / 2;
    placed.y = usable.y + (usable.height - placed.height) / 2;
    return placed;
}

}  // namespace engine
