#pragma once

namespace engine {

// A rectangle of the desktop, in screen pixels from its top-left corner.
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const DesktopRect&) const = default;
};

// Where a window of a fixed design aspect goes on a display: as large as the given percentage of the
// display's usable area allows on the constraining axis, the design's aspect kept, centred, never partly off
// it.
DesktopRect FitWindowToDisplay(int designWidth, int designHeight, const DesktopRect& usable,
                               int percent = 90);

}  // namespace engine
