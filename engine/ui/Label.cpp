/*
 * Lays text out lazily and turns it into glyph quads. Setters that affect the layout mark it
 * dirty; the size getters and OnFill go through EnsureLayout, which lays out again only when it is
 * dirty or the widget's size has changed. OnFill then adds the effect copies and the text from
 * that one layout, and picks the atlas that GetMainTexture returns.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FontBackend.h"
#include "engine/core/WarnOnce.h"

namespace engine::ui {
void Label::SetText(std::string text) {
    if (text != mText) {
        mText = std::move(text);
        TextChanged();
    }
}

void Label::SetFont(std::string font) {
    if (font != mFont) {
        mFont = std::move(font);
        TextChanged();
    }
}

void Label::SetFontSize(int size) {
    // Clamped before the comparison, so 0 is stored as 1. The shrinking loop in EnsureLayout needs
    // a start of at least 1 to lay anything out.
    size = std::max(size, 1);
    if (size != mFontSize) {
        mFontSize = size;
        TextChanged();
    }
}

void Label::SetOverflow(Overflow overflow) {
    if (overflow != mOverflow) {
        mOverflow = overflow;
        TextChanged();
    }
}

// The effect setters leave the layout alone, since an effect only adds shifted copies of the same
// glyphs.
void Label::SetEffectStyle(Effect effect) {
    if (effect != mEffect) {
        mEffect = effect;
        MarkAsChanged();
    }
}

void Label::SetEffectColor(Color color) {
    if (color != mEffectColor) {
        mEffectColor = color;
        MarkAsChanged();
    }
}

void Label::SetEffectDistance(Vector2 distance) {
    if (distance != mEffectDistance) {
        mEffectDistance = distance;
        MarkAsChanged();
    }
}

void Label::TextChanged() {
    mLayoutDirty = true;
    MarkAsChanged();
}

Vector2 Label::GetPrintedSize() {
    return EnsureLayout().PrintedSize();
}

int Label::GetFinalFontSize() {
    return EnsureLayout().fontSize;
}

// Reads mStyled, so the text must be parsed first. A width or line count of 0 sets no limit.
TextLayout Label::LayOut(int size, float maxWidth, int maxLines) const {
    return TextLayout::Build(mStyled, Fonts::Current(), mFont, size, maxWidth, maxLines);
}

const TextLayout& Label::EnsureLayout() {
    if (!mLayoutDirty && mLaidOutSize == GetSize()) {
        return mLayout;
    }
    mLayoutDirty = false;
    FontBackend& fonts = Fonts::Current();
    // The empty layout is cached like any other, so the font is looked for again only after the
    // text, font, font size, overflow or widget size changes.
    if (!fonts.HasFont(mFont)) {
        WarnOnce::Warn("font", mFont);
        mStyled.clear();
        mLayout = TextLayout{};
        mLaidOutSize = GetSize();
        return mLayout;
    }
    mStyled = TextMarkup::Parse(mText);
    const Vector2 size = GetSize();
    // A side of zero bounds nothing: such a label neither wraps, shrinks nor clamps.
    const float wrapWidth = size.x > 0 ? size.x : 0;
    const bool bounded = size.x > 0 && size.y > 0;
    if (mOverflow == Overflow::ResizeFreely) {
        mLayout = LayOut(mFontSize, 0, 0);
        // Rounded up so the widget is not smaller than its text: 40.2 by 19.5 becomes 41 by 20.
        SetSize({std::ceil(mLayout.PrintedSize().x), std::ceil(mLayout.PrintedSize().y)});
    } else if (mOverflow == Overflow::ResizeHeight) {
        mLayout = LayOut(mFontSize, wrapWidth, 0);
        SetSize({size.x, std::ceil(mLayout.PrintedSize().y)});
    } else if (!bounded) {
        mLayout = LayOut(mFontSize, 0, 0);
    } else if (mOverflow == Overflow::ClampContent) {
        const float lineHeight = fonts.GetLineHeight(mFont, mFontSize);
        // A height of 50 with lines of 20 keeps 2 lines, and a height of 10 still keeps 1.
        const int lines = lineHeight > 0 ? std::max(1, static_cast<int>(std::floor(size.y / lineHeight))) : 0;
        mLayout = LayOut(mFontSize, wrapWidth, lines);
    } else {
        // Each smaller size is wrapped afresh, as its line breaks may differ. If even size 1 does
        // not fit, that layout stays.
        for (int fontSize = mFontSize; fontSize >= 1; --fontSize) {
            mLayout = LayOut(fontSize, wrapWidth, 0);
            const Vector2 printed = mLayout.PrintedSize();
            if (printed.x <= size.x && printed.y <= size.y) {
                break;
            }
        }
    }
    // Read after SetSize, so the label's own resizing does not count as a change next time.
    mLaidOutSize = GetSize();
    return mLayout;
}

void Label::OnFill(WidgetGeometry& geometry) {
    EnsureLayout();
    // A label that draws no glyphs is left with no texture.
    mGlyphAtlas.reset();
    if (mLayout.glyphs.empty()) {
        return;
    }
    // A backend may grow its atlas while it adds glyphs; ask for every glyph once first, so the quads below
    // all come from the atlas as it ends up.
    FontBackend& fonts = Fonts::Current();
    for (const TextLayout::Glyph& glyph : mLayout.glyphs) {
        GlyphQuad quad;
        fonts.GetGlyph(mFont, mLayout.fontSize, glyph.codePoint, quad);
    }
    const Vector2 d = mEffectDistance;
    if (mEffect == Effect::Shadow) {
        // Y points up here, so a distance of (2, 3) puts the shadow 2 to the right and 3 down.
        FillGlyphs(geometry, {d.x, -d.y}, &mEffectColor);
    } else if (mEffect == Effect::Outline) {
        for (const Vector2 shift :
             {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}}) {
            FillGlyphs(geometry, shift, &mEffectColor);
        }
    }
    // Added last, so the text follows its effect copies in the geometry.
    FillGlyphs(geometry, {0, 0}, nullptr);
}

void Label::FillGlyphs(WidgetGeometry& geometry, Vector2 shift, const Color* effectColor) {
    FontBackend& fonts = Fonts::Current();
    const LocalRect rect = GetDrawingDimensions();
    const Vector2 pivot = GetPivotOffset();
    const Vector2 printed = mLayout.PrintedSize();
    // With a rectangle 100 high whose top is 50, text 40 high and a pivot.y of 0.5, the block
    // starts at 20 and ends at -20.
    const float blockTop = rect.top - (rect.Height() - printed.y) * (1 - pivot.y);
    bool atlasChosen = false;
    for (const TextLayout::Glyph& glyph : mLayout.glyphs) {
        GlyphQuad quad;
        if (!fonts.GetGlyph(mFont, mLayout.fontSize, glyph.codePoint, quad)) {
            continue;
        }
        // One draw call per label: its glyphs share the atlas of its font and size.
        if (!atlasChosen) {
            mGlyphAtlas = quad.atlas;
            atlasChosen = true;
        }
        // Each line is aligned by its own width: a line of 120 in a width of 200 with a pivot.x of
        // 0.5 starts 40 in.
        const float lineOffset =
            (rect.Width() - mLayout.lineWidths[static_cast<std::size_t>(glyph.line)]) * pivot.x;
        const float lineTop = blockTop - mLayout.lineHeight * static_cast<float>(glyph.line);
        const float left = rect.left + lineOffset + glyph.x + quad.offset.x + shift.x;
        const float top = lineTop - quad.offset.y + shift.y;
        // The effect fades with the glyph: alpha 0.5 on a glyph of alpha 0.5 gives 0.25.
        const Color color =
            effectColor ? Color{effectColor->r, effectColor->g, effectColor->b, effectColor->a * glyph.tint.a}
                        : glyph.tint;
        geometry.AddQuad({left, top - quad.size.y}, {left + quad.size.x, top}, quad.uvMin, quad.uvMax, color);
    }
}

}  // namespace engine::ui
