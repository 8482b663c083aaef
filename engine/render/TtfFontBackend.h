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

#include "engine/core/FontBackend.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/SystemFontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text metrics and glyph images of installed fonts through SDL2_ttf. A font is named by family; "Roboto" is
// the game's system font and falls back to DejaVu Sans where it is not installed. A name that finds no font
// has no metrics and no glyphs (the label naming it warns). Glyphs are rasterised once per font and size.
class TtfFontBackend final : public FontBackend {
public:
    explicit TtfFontBackend(SystemFontLocator locator = SystemFontLocator());
    ~TtfFontBackend() override;
    TtfFontBackend(const TtfFontBackend&) = delete;
    TtfFontBackend& operator=(const TtfFontBackend&) = delete;

    bool HasFont(std::string_view font) override;
    float GetAdvance(std::string_view font, int size, char32_t codePoint) override;
    float GetLineHeight(std::string_view font, int size) override;
    bool GetGlyph(std::string_view font, int size, char32_t codePoint, GlyphQuad& quad) override;

    // The file a font name resolves to.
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
    };

    TTF_Font* Open(std::string_view font, int size);
    SizedFont* FindSized(std::string_view font, int size);
    std::optional<GlyphQuad> Rasterise(TTF_Font* font, char32_t codePoint);

    SystemFontLocator mLocator;
    GlyphAtlas mAtlas;
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> mFiles;
    std::map<std::pair<std::filesystem::path, int>, SizedFont> mFonts;
    bool mTtfStarted = false;
};

}  // namespace engine
