#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FontBackend.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/SystemFontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text metrics and glyph images of installed fonts through SDL2_ttf. A font is named by family (or by
// family and style, "NotoSans-Bold"); "Roboto" is the default family and falls back to DejaVu Sans where it
// is not installed. A name that finds no installed font draws with the default family, warned once. A glyph
// the font lacks comes from the first fallback family that has it, so a Korean text in a Latin font shows
// Korean letters rather than boxes. Glyphs are rasterised once per font and size.
class TtfFontBackend final : public FontBackend {
public:
    explicit TtfFontBackend(SystemFontLocator locator = SystemFontLocator(),
                            std::vector<std::string> fallbackFamilies = DefaultFallbackFamilies());
    ~TtfFontBackend() override;
    TtfFontBackend(const TtfFontBackend&) = delete;
    TtfFontBackend& operator=(const TtfFontBackend&) = delete;

    // The families searched, in order, for a glyph a font lacks.
    static std::vector<std::string> DefaultFallbackFamilies();

    bool HasFont(std::string_view font) override;
    float GetAdvance(std::string_view font, int size, char32_t codePoint) override;
    float GetLineHeight(std::string_view font, int size) override;
    bool GetGlyph(std::string_view font, int size, char32_t codePoint, GlyphQuad& quad) override;

    // The face a font name resolves to, after the fallback to the default family.
    std::optional<FontFace> GetFontFace(std::string_view font);
    std::optional<std::filesystem::path> GetFontFile(std::string_view font);
    const GlyphAtlas& GetAtlas() const { return mAtlas; }

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    struct SizedFont {
        std::unique_ptr<TTF_Font, FontCloser> font;
        // Unset: the glyph has nothing to draw.
        std::unordered_map<char32_t, std::optional<GlyphQuad>> glyphs;
        // The font that draws each code point asked for: this one or a fallback.
        std::unordered_map<char32_t, TTF_Font*> providers;
    };

    std::optional<FontFace> FindFace(std::string_view font);
    SizedFont* Open(const FontFace& face, int size);
    SizedFont* FindSized(std::string_view font, int size);
    TTF_Font* ProviderOf(SizedFont& sized, int size, char32_t codePoint);
    const std::vector<FontFace>& FallbackFaces();
    std::optional<GlyphQuad> Rasterise(TTF_Font* font, int baselineShift, char32_t codePoint);

    SystemFontLocator mLocator;
    std::vector<std::string> mFallbackFamilies;
    std::optional<std::vector<FontFace>> mFallbackFaces;
    GlyphAtlas mAtlas;
    std::map<std::string, std::optional<FontFace>, std::less<>> mFaces;
    std::map<std::pair<FontFace, int>, SizedFont> mFonts;
    bool mTtfStarted = false;
};

}  // namespace engine
