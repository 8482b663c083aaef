#pragma once

#include <memory>
#include <string_view>

#include "engine/core/DrawList.h"
#include "tests/support/QuadDrawSource.h"

namespace engine::testing {

// The picture the software renderer is checked and timed on, on a 1080 x 1920 screen: two overlapping panels
// given in reverse key order, a list of rows with labels clipped at its panel's edge, a sprite of four
// coloured quadrants drawn plain and tinted yellow, a label, and a column of small tiles with numbers.
// The rects of the parts are kept for the pixel checks.
struct SampleDrawScene {
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    static constexpr Color kBackground{0.1f, 0.1f, 0.15f, 1};
    static constexpr Color kLowerPanel{0.8f, 0.1f, 0.1f, 1};
    static constexpr Color kUpperPanel{0.1f, 0.2f, 0.9f, 1};
    static constexpr Color kRow{0.1f, 0.7f, 0.2f, 1};
    static constexpr Color kTint{1, 1, 0, 1};
    static constexpr int kRows = 8;
    // Top-left, top-right, bottom-left and bottom-right quadrants of the sprite's texture.
    static constexpr Color kQuadrants[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};

    ScreenRect lowerPanel{80, 80, 500, 500};
    ScreenRect upperPanel{330, 330, 500, 500};
    ScreenRect listClip{80, 900, 560, 420};
    ScreenRect plainSprite{720, 900, 240, 240};
    ScreenRect tintedSprite{720, 1200, 240, 240};
    ScreenRect label;  // where the label's text is laid out
    std::shared_ptr<Texture> spriteTexture;

    ScreenRect Row(int index) const { return {80, 900 + 100.0f * static_cast<float>(index), 700, 80}; }

    // Fills the source; text comes from the installed font backend in the given font.
    static SampleDrawScene Build(QuadDrawSource& source, std::string_view font);
};

}  // namespace engine::testing
