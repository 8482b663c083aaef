/*
 * Draws a world-space string as screen-space glyph quads centred on the projected position of its
 * object. Both paths, the direct one for a single unwrapped line and the TextLayout one for the
 * rest, share one glyph emitter, so colour, atlas and sort key are handled alike.
 */
#include "battle_view/WorldText.h"

#include <cmath>
#include <vector>

#include "engine/core/FontBackend.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"

void WorldText::Draw(const engine::CameraProjection& view, engine::DrawList& list) {
    if (mText.empty()) {
        return;
    }
    const engine::Vector3 centre = GetTransform().GetPosition();
    const auto anchor = view.ProjectInFront(centre);
    // The object's scale grows the text, so a punch on its transform shows.
    const float height = mHeight * std::fabs(GetTransform().GetLossyScale().y);
    // The font size is in whole pixels: a height of 24 at 0.5 pixels per unit gives 12. Text that
    // rounds to 0 is not drawn.
    const int size = static_cast<int>(std::lround(height * view.PixelsPerUnitAt(centre)));
    if (!anchor || size <= 0) {
        return;
    }
    engine::FontBackend& fonts = engine::Fonts::Current();
    const std::u32string codePoints = engine::ui::TextMarkup::DecodeUtf8(mText);
    const engine::DrawSortKey key = MakeSortKey(GetSharedMaterial().get());
    const auto emit = [&](char32_t codePoint, engine::Vector2 pen) {
        engine::GlyphQuad glyph;
        // A glyph the font cannot supply is skipped, but its advance still counts, so the
        // following characters keep their places.
        if (!fonts.GetGlyph(kFont, size, codePoint, glyph)) {
            return;
        }
        const engine::Vector2 topLeft = pen + glyph.offset;
        const engine::DrawVertex corners[4] = {
            {topLeft, glyph.uvMin, mColor},
            {{topLeft.x + glyph.size.x, topLeft.y}, {glyph.uvMax.x, glyph.uvMin.y}, mColor},
            {topLeft + glyph.size, glyph.uvMax, mColor},
            {{topLeft.x, topLeft.y + glyph.size.y}, {glyph.uvMin.x, glyph.uvMax.y}, mColor},
        };
        list.AddQuad(corners, glyph.atlas, ShaderOf(nullptr), std::nullopt, key);
    };
    // Most texts are one short line: measured and drawn without a layout.
    if (mMaxWidth <= 0 && codePoints.find(U'\n') == std::u32string::npos) {
        float width = 0;
        for (const char32_t codePoint : codePoints) {
            width += fonts.GetAdvance(kFont, size, codePoint);
        }
        engine::Vector2 pen{anchor->x - width / 2, anchor->y - fonts.GetLineHeight(kFont, size) / 2};
        for (const char32_t codePoint : codePoints) {
            emit(codePoint, pen);
            pen.x += fonts.GetAdvance(kFont, size, codePoint);
        }
        return;
    }
    std::vector<engine::ui::StyledChar> text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        text.push_back({codePoint, mColor});
    }
    // The wrap width follows the object's x scale, while the font size follows its y scale.
    const float scale = std::fabs(GetTransform().GetLossyScale().x) * view.PixelsPerUnitAt(centre);
    const engine::ui::TextLayout layout =
        engine::ui::TextLayout::Build(text, fonts, kFont, size, mMaxWidth * scale, 0);
    // Centres the whole block: three lines of 20 around y 300 start at 270, 290 and 310.
    const float top = anchor->y - layout.lineHeight * static_cast<float>(layout.lineWidths.size()) / 2;
    for (const engine::ui::TextLayout::Glyph& placed : layout.glyphs) {
        const auto line = static_cast<std::size_t>(placed.line);
        emit(placed.codePoint, {anchor->x - layout.lineWidths[line] / 2 + placed.x,
                                top + layout.lineHeight * static_cast<float>(line)});
    }
}
