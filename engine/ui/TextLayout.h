#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FontBackend.h"
#include "engine/core/Math.h"
#include "engine/ui/TextMarkup.h"

namespace engine::ui {

// Text broken into lines at a font and size: every glyph with its pen position on its line, measured with the
// font backend's metrics only.
struct TextLayout {
    struct Glyph {
        char32_t codePoint = 0;
        Color tint = Color::White();
        float x = 0;
        int line = 0;
    };

    int fontSize = 0;
    float lineHeight = 0;
    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths;
    // False when lines were dropped to stay within the line limit.
    bool complete = true;

    Vector2 PrintedSize() const;

    // Breaks at newlines and, when maxWidth is positive, before a word (or a wide character) that would run
    // past it; a word longer than the width breaks between characters. maxLines 0 keeps every line.
    static TextLayout Build(const std::vector<StyledChar>& text, FontBackend& fonts, std::string_view font,
                            int size, float maxWidth, int maxLines);
};

}  // namespace engine::ui
