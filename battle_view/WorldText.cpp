#include "battle_view/WorldText.h"

#include <cmath>

#include "engine/core/FontBackend.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMarkup.h"

void WorldText::Draw(const engine::Camera& camera, engine::DrawList& list) {
    if (mText.empty()) {
        return;
    }
    const engine::Vector3 centre = GetTransform().GetPosition();
    const auto anchor = ProjectInFront(camera, centre);
    // The object's scale grows the text, so a punch on its transform shows.
    const float height = mHeight * std::fabs(GetTransform().GetLossyScale().y);
    const int size = static_cast<int>(std::lround(height * PixelsPerUnitAt(camera, centre)));
    if (!anchor || size <= 0) {
        return;
    }
    engine::FontBackend& fonts = engine::Fonts::Current();
    const std::u32string codePoints = engine::ui::TextMarkup::DecodeUtf8(mText);
    float width = 0;
    for (const char32_t codePoint : codePoints) {
        width += fonts.GetAdvance(kFont, size, codePoint);
    }
    engine::Vector2 pen{anchor->x - width / 2, anchor->y - fonts.GetLineHeight(kFont, size) / 2};
    const engine::DrawSortKey key = MakeSortKey(GetSharedMaterial().get());
    for (const char32_t codePoint : codePoints) {
        engine::GlyphQuad glyph;
        if (fonts.GetGlyph(kFont, size, codePoint, glyph)) {
            const engine::Vector2 topLeft = pen + glyph.offset;
            const engine::DrawVertex corners[4] = {
                {topLeft, glyph.uvMin, mColor},
                {{topLeft.x + glyph.size.x, topLeft.y}, {glyph.uvMax.x, glyph.uvMin.y}, mColor},
                {topLeft + glyph.size, glyph.uvMax, mColor},
                {{topLeft.x, topLeft.y + glyph.size.y}, {glyph.uvMin.x, glyph.uvMax.y}, mColor},
            };
            list.AddQuad(corners, glyph.atlas, ShaderOf(nullptr), std::nullopt, key);
        }
        pen.x += fonts.GetAdvance(kFont, size, codePoint);
    }
}
