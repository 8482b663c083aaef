/*
 * Resolves font names to installed faces, opens them per size through SDL_ttf and turns glyphs
 * into quads on a shared atlas. A request goes through FindSized to a face and an open font, then
 * through ProviderOf to the font that has the glyph. Each stage caches its result, failures
 * included, so a missing font or an empty glyph is worked out once. If SDL_ttf did not start,
 * FindSized returns null and the metrics come out as zero.
 */
#include "engine/render/TtfFontBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr std::string_view kSystemFont = "Roboto";
constexpr std::string_view kSystemFontStandIn = "DejaVu Sans";

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The smallest box holding every covered pixel of a rendered glyph.
struct CoveredBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool IsEmpty() const { return right < left; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

std::uint8_t AlphaAt(const SDL_Surface& rgba, int x, int y) {
    // Expects four bytes per pixel in the order R, G, B, A, with alpha last. Rows are stepped by
    // pitch because a surface may pad them beyond w * 4 bytes.
    return static_cast<const std::uint8_t*>(rgba.pixels)[y * rgba.pitch + x * 4 + 3];
}

CoveredBox FindCovered(const SDL_Surface& rgba) {
    // Starts inside out, so the first covered pixel sets all four sides and a surface without one
    // stays empty. The sides are inclusive: left 2 and right 5 make a width of 4.
    CoveredBox box{rgba.w, rgba.h, -1, -1};
    for (int y = 0; y < rgba.h; ++y) {
        for (int x = 0; x < rgba.w; ++x) {
            if (AlphaAt(rgba, x, y) != 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

// "Family Style" of each face of a collection file.
std::vector<std::string> ReadFaceNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    // The number of faces is known only once one is open, so the loop opens face 0 first and asks
    // it. The position in the result equals the face index, and a face that fails to open ends the
    // list with the names read so far. The point size does not matter for reading names.
    for (long index = 0;; ++index) {
        std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> face(TTF_OpenFontIndex(file.c_str(), 12, index),
                                                            TTF_CloseFont);
        if (!face) {
            break;
        }
        const char* family = TTF_FontFaceFamilyName(face.get());
        const char* style = TTF_FontFaceStyleName(face.get());
        names.push_back(std::string(family ? family : "") + " " + (style ? style : ""));
        if (index + 1 >= TTF_FontFaces(face.get())) {
            break;
        }
    }
    return names;
}

}  // namespace

void TtfFontBackend::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

TtfFontBackend::TtfFontBackend(SystemFontLocator locator, std::vector<std::string> fallbackFamilies)
    : mLocator(std::move(locator)), mFallbackFamilies(std::move(fallbackFamilies)) {
    mTtfStarted = TTF_Init() == 0;
    // Without SDL_ttf the locator gets no face name reader, since ReadFaceNames opens fonts
    // through the library.
    if (!mTtfStarted) {
        Debug::LogError(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    mLocator.SetFaceNameReader(ReadFaceNames);
}

TtfFontBackend::~TtfFontBackend() {
    // The fonts must be closed while SDL_ttf is still running; left to the member destructors they
    // would be closed after TTF_Quit.
    mFonts.clear();
    if (mTtfStarted) {
        TTF_Quit();
    }
}

std::vector<std::string> TtfFontBackend::DefaultFallbackFamilies() {
    // Latin, Greek and Cyrillic first, then the CJK faces (Korean first: the game's second language).
    return {std::string(kSystemFont),
            "Noto Sans",
            "Noto Sans CJK KR",
            "Noto Sans CJK JP",
            "Noto Sans CJK SC",
            "Noto Sans CJK TC",
            std::string(kSystemFontStandIn)};
}

std::optional<FontFace> TtfFontBackend::FindFace(std::string_view font) {
    std::optional<FontFace> face = mLocator.Find(font);
    if (!face && font == kSystemFont) {
        face = mLocator.Find(kSystemFontStandIn);
    }
    return face;
}

std::optional<FontFace> TtfFontBackend::GetFontFace(std::string_view font) {
    // The cached value may itself be empty, meaning that neither the name nor the default family
    // was found.
    if (const auto known = mFaces.find(font); known != mFaces.end()) {
        return known->second;
    }
    std::optional<FontFace> face = FindFace(font);
    if (!face && font != kSystemFont) {
        Debug::LogWarning("fonts: no installed font \"" + std::string(font) + "\"; drawing it in " +
                          std::string(kSystemFont));
        face = FindFace(kSystemFont);
    }
    // Stored under the name asked for, even when the face is the default one, which is what keeps
    // the warning to one per name.
    mFaces.emplace(std::string(font), face);
    return face;
}

std::optional<std::filesystem::path> TtfFontBackend::GetFontFile(std::string_view font) {
    const std::optional<FontFace> face = GetFontFace(font);
    return face ? std::optional(face->file) : std::nullopt;
}

bool TtfFontBackend::HasFont(std::string_view font) {
    return mTtfStarted && GetFontFace(font).has_value();
}

// Shared by label fonts and fallbacks, so names that resolve to an equal face use one open font
// per size. The returned pointer stays valid while other fonts are added, because std::map does
// not move its elements.
TtfFontBackend::SizedFont* TtfFontBackend::Open(const FontFace& face, int size) {
    const auto key = std::make_pair(face, size);
    if (auto open = mFonts.find(key); open != mFonts.end()) {
        return open->second.font ? &open->second : nullptr;
    }
    // The entry is created before opening. If that fails it stays behind with a null font, and
    // later calls return null without another attempt or warning.
    SizedFont& sized = mFonts[key];
    sized.font.reset(TTF_OpenFontIndex(face.file.c_str(), size, face.index));
    if (!sized.font) {
        Debug::LogWarning("fonts: cannot open " + face.file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    return &sized;
}

TtfFontBackend::SizedFont* TtfFontBackend::FindSized(std::string_view font, int size) {
    if (!mTtfStarted || size <= 0) {
        return nullptr;
    }
    const std::optional<FontFace> face = GetFontFace(font);
    return face ? Open(*face, size) : nullptr;
}

const std::vector<FontFace>& TtfFontBackend::FallbackFaces() {
    // The optional tells a search not yet made from one that found nothing. FindFace is used
    // rather than GetFontFace, which would warn about a missing family and put the default face in
    // its place.
    if (!mFallbackFaces) {
        // A fallback that is not installed is simply not searched.
        mFallbackFaces.emplace();
        for (const std::string& family : mFallbackFamilies) {
            if (const std::optional<FontFace> face = FindFace(family)) {
                mFallbackFaces->push_back(*face);
            }
        }
    }
    return *mFallbackFaces;
}

TTF_Font* TtfFontBackend::ProviderOf(SizedFont& sized, int size, char32_t codePoint) {
    // Records the font itself as provider first, so a code point found nowhere is also answered
    // from the map next time. The iterator stays valid during the search, since opening fallbacks
    // changes mFonts and not this map.
    auto [provider, added] = sized.providers.try_emplace(codePoint, sized.font.get());
    // Control characters draw nothing in any font: no fallback is opened for them.
    if (!added || codePoint < U' ' || TTF_GlyphIsProvided32(sized.font.get(), codePoint)) {
        return provider->second;
    }
    for (const FontFace& face : FallbackFaces()) {
        // A fallback that cannot be opened at this size is passed over, and the first in list
        // order that has the glyph wins.
        SizedFont* fallback = Open(face, size);
        if (fallback && TTF_GlyphIsProvided32(fallback->font.get(), codePoint)) {
            provider->second = fallback->font.get();
            break;
        }
    }
    // None has it: the font's own missing-glyph box is all there is.
    return provider->second;
}

// Measures with the font that will draw the glyph, so the spacing fits a fallback's letter.
// Returns 0 when the font or its metrics are unavailable.
float TtfFontBackend::GetAdvance(std::string_view font, int size, char32_t codePoint) {
    SizedFont* sized = FindSized(font, size);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (!sized || TTF_GlyphMetrics32(ProviderOf(*sized, size, codePoint), codePoint, &minX, &maxX, &minY,
                                     &maxY, &advance) != 0) {
        return 0;
    }
    return static_cast<float>(advance);
}

float TtfFontBackend::GetLineHeight(std::string_view font, int size) {
    SizedFont* sized = FindSized(font, size);
    return sized ? static_cast<float>(TTF_FontLineSkip(sized->font.get())) : 0;
}

bool TtfFontBackend::GetGlyph(std::string_view font, int size, char32_t codePoint, GlyphQuad& quad) {
    SizedFont* sized = FindSized(font, size);
    if (!sized || codePoint < U' ') {  // line breaks and tabs draw nothing
        return false;
    }
    // An entry left unset records that there is nothing to draw, so a space is not rendered again.
    // Quads are kept per label font rather than per provider because the baseline shift is already
    // part of their offset.
    auto [glyph, added] = sized->glyphs.try_emplace(codePoint);
    if (added) {
        TTF_Font* provider = ProviderOf(*sized, size, codePoint);
        // A fallback's glyph sits on the label font's baseline.
        const int baselineShift = TTF_FontAscent(sized->font.get()) - TTF_FontAscent(provider);
        // With a label ascent of 20 and a fallback ascent of 24 the shift is -4: the fallback's
        // image is raised by 4 pixels to put both baselines on one line.
        glyph->second = Rasterise(provider, baselineShift, codePoint);
    }
    if (!glyph->second) {
        return false;
    }
    quad = *glyph->second;
    return true;
}

std::optional<GlyphQuad> TtfFontBackend::Rasterise(TTF_Font* font, int baselineShift, char32_t codePoint) {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return std::nullopt;
    }
    // Rendered in opaque white, so the alpha channel alone carries the coverage. The conversion
    // below fixes the byte order AlphaAt relies on and is skipped when rendering failed.
    SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}));
    SurfacePtr rgba(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) {
        return std::nullopt;
    }
    const CoveredBox box = FindCovered(*rgba);
    // A glyph without covered pixels, such as a space, takes no atlas room; its width still comes
    // from GetAdvance.
    if (box.IsEmpty()) {
        return std::nullopt;
    }
    // One byte per pixel and no padding between rows, cut down to the covered box.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(box.Width()) * box.Height());
    for (int y = 0; y < box.Height(); ++y) {
        for (int x = 0; x < box.Width(); ++x) {
            coverage[static_cast<std::size_t>(y) * box.Width() + x] =
                AlphaAt(*rgba, box.left + x, box.top + y);
        }
    }
    const std::optional<GlyphAtlas::Placement> placed = mAtlas.Add(box.Width(), box.Height(), coverage);
    if (!placed) {
        return std::nullopt;
    }
    // SDL_ttf shifts the pen right of a glyph reaching left of it, and down for one rising above the ascent.
    const int penX = std::max(0, -minX);
    // With an ascent of 20 and a maxY of 22 the image starts 2 pixels above the line's top, so a
    // box top of 0 gives an offset of -2. In the same way a minX of -2 moves the quad 2 pixels
    // left.
    const int penY = std::max(0, maxY - TTF_FontAscent(font));
    GlyphQuad quad;
    quad.offset = {static_cast<float>(box.left - penX), static_cast<float>(box.top - penY + baselineShift)};
    quad.size = {static_cast<float>(box.Width()), static_cast<float>(box.Height())};
    quad.uvMin = placed->uvMin;
    quad.uvMax = placed->uvMax;
    quad.atlas = placed->page;
    return quad;
}

}  // namespace engine
