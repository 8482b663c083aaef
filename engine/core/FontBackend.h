#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace engine {

// Where one glyph's image lies: its box relative to the pen (pixels, x right, y down from the line's top) and
// the part of the atlas texture that holds it.
struct GlyphQuad {
    Vector2 offset;
    Vector2 size;
    Vector2 uvMin;
    Vector2 uvMax;
    std::shared_ptr<const Texture> atlas;  // null draws the white texture
};

// Text metrics and glyph images. Layout depends only on the metrics; the images are how a backend looks.
class FontBackend {
public:
    virtual ~FontBackend() = default;
    // False when no font of this name can be had (callers warn once per name).
    virtual bool HasFont(std::string_view font) = 0;
    virtual float GetAdvance(std::string_view font, int size, char32_t codePoint) = 0;
    virtual float GetLineHeight(std::string_view font, int size) = 0;
    // False for a glyph with nothing to draw (a space, an unknown font).
    virtual bool GetGlyph(std::string_view font, int size, char32_t codePoint, GlyphQuad& quad) = 0;
};

// Fixed metrics for headless runs and tests: every font exists, a code point is half the size wide (East Asian
// wide characters the whole size), a line is the size high; a glyph is a solid box inside its cell.
class NullFontBackend final : public FontBackend {
public:
    bool HasFont(std::string_view font) override;
    float GetAdvance(std::string_view font, int size, char32_t codePoint) override;
    float GetLineHeight(std::string_view font, int size) override;
    bool GetGlyph(std::string_view font, int size, char32_t codePoint, GlyphQuad& quad) override;

    static bool IsWide(char32_t codePoint);
};

// The backend in use: the null one until a platform installs another.
class Fonts {
public:
    static FontBackend& Current();
    // Null restores the null backend.
    static void SetBackend(std::unique_ptr<FontBackend> backend);
};

}  // namespace engine
