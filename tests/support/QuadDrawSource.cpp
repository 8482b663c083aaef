/*
 * Stores rectangles, sprites and text as quads and replays them into a draw list each time the
 * pipeline collects. The public Add methods all end in AddQuad, which appends to mQuads; nothing
 * is taken out, so one filling serves every later frame. The pipeline is given this object's
 * address, so the destructor must take it out again.
 */
#include "tests/support/QuadDrawSource.h"

#include "engine/core/FontBackend.h"

namespace engine::testing {

QuadDrawSource::QuadDrawSource() {
    RenderPipeline::AddSource(this);
}

QuadDrawSource::~QuadDrawSource() {
    RenderPipeline::RemoveSource(this);
}

void QuadDrawSource::AddQuad(const ScreenRect& rect, Vector2 uvMin, Vector2 uvMax,
                             std::shared_ptr<const Texture> texture, Color color, const DrawSortKey& key,
                             const std::optional<ScreenRect>& clip) {
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    // Corners run clockwise from the top left, with uvMin there and uvMax opposite. A rect at 80,
    // 80 sized 500 by 500 gives (80, 80), (580, 80), (580, 580), (80, 580).
    Quad quad{{{{rect.x, rect.y}, {uvMin.x, uvMin.y}, color},
               {{right, rect.y}, {uvMax.x, uvMin.y}, color},
               {{right, bottom}, {uvMax.x, uvMax.y}, color},
               {{rect.x, bottom}, {uvMin.x, uvMax.y}, color}},
              std::move(texture),
              clip,
              key};
    mQuads.push_back(std::move(quad));
}

void QuadDrawSource::AddRect(const ScreenRect& rect, Color color, const DrawSortKey& key,
                             const std::optional<ScreenRect>& clip) {
    AddQuad(rect, {0, 0}, {1, 1}, nullptr, color, key, clip);
}

void QuadDrawSource::AddSprite(const ScreenRect& rect, std::shared_ptr<const Texture> texture, Color tint,
                               const DrawSortKey& key, const std::optional<ScreenRect>& clip) {
    AddQuad(rect, {0, 0}, {1, 1}, std::move(texture), tint, key, clip);
}

ScreenRect QuadDrawSource::AddText(std::string_view font, int size, Vector2 origin, std::string_view text,
                                   Color color, const DrawSortKey& key,
                                   const std::optional<ScreenRect>& clip) {
    FontBackend& fonts = Fonts::Current();
    float pen = origin.x;
    for (const char c : text) {
        // Going through unsigned char keeps a byte such as 0xE9 at that value; where char is
        // signed, a direct cast would give 0xFFFFFFE9.
        const auto codePoint = static_cast<char32_t>(static_cast<unsigned char>(c));
        GlyphQuad glyph;
        if (fonts.GetGlyph(font, size, codePoint, glyph)) {
            AddQuad({pen + glyph.offset.x, origin.y + glyph.offset.y, glyph.size.x, glyph.size.y},
                    glyph.uvMin, glyph.uvMax, glyph.atlas, color, key, clip);
        }
        // The pen moves even when no glyph was found, so such a character still keeps its width in
        // the line.
        pen += fonts.GetAdvance(font, size, codePoint);
    }
    return {origin.x, origin.y, pen - origin.x, fonts.GetLineHeight(font, size)};
}

void QuadDrawSource::CollectDraws(const Camera&, DrawList& list) {
    for (const Quad& quad : mQuads) {
        list.AddQuad(quad.corners, quad.texture, "", quad.clip, quad.key);
    }
}

}  // namespace engine::testing
