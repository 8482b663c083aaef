#pragma once

#include <algorithm>

#include "engine/core/Texture.h"
#include "engine/ui/Label.h"
#include "tests/screens/progression/ScreenPicture.h"

namespace engine::testing {

// Whether a label's text was drawn: inside its box some pixels stand out from the brightest one around
// them, as glyph strokes do and a plain background does not.
inline bool LabelHasInk(const Texture& picture, const ui::Label& label, float halfWidth = 80,
                        float halfHeight = 14) {
    const Vector3 centre = label.GetTransform().GetPosition();
    float brightest = 0, darkest = 1;
    for (float y = -halfHeight; y <= halfHeight; y += 2) {
        for (float x = -halfWidth; x <= halfWidth; x += 2) {
            const Color c = ScreenPixel(picture, centre.x + x, centre.y + y);
            const float luminance = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            brightest = std::max(brightest, luminance);
            darkest = std::min(darkest, luminance);
        }
    }
    return brightest - darkest > 0.3f;
}

}  // namespace engine::testing
