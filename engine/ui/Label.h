#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A line or block of text, laid out with the current font backend's metrics and aligned in its rectangle by
// its pivot. Colour markup in the text tints it; an unknown font draws nothing (warned once per font name).
class Label : public Widget {
public:
    // What happens when the text does not fit: the font shrinks, the lines that do not fit are dropped, the
    // widget takes the text's size, or only its height follows the wrapped text.
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    // Drawn behind the glyphs in the effect colour: one copy offset by the distance, or four around them.
    enum class Effect { None, Shadow, Outline };

    static constexpr const char* kDefaultFont = "Roboto";

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    const std::string& GetFont() const { return mFont; }
    void SetFont(std::string font);
    int GetFontSize() const { return mFontSize; }
    void SetFontSize(int size);
    Overflow GetOverflow() const { return mOverflow; }
    void SetOverflow(Overflow overflow);

    Effect GetEffectStyle() const { return mEffect; }
    void SetEffectStyle(Effect effect);
    Color GetEffectColor() const { return mEffectColor; }
    void SetEffectColor(Color color);
    Vector2 GetEffectDistance() const { return mEffectDistance; }
    void SetEffectDistance(Vector2 distance);

    // The size of the laid-out text in local units (the width of its widest line, the height of its lines).
    Vector2 GetPrintedSize();
    // The font size the text is drawn at (below the font size while shrunk to fit).
    int GetFinalFontSize();

    const std::shared_ptr<const Texture>& GetMainTexture() const override { return mGlyphAtlas; }

protected:
    void OnFill(WidgetGeometry& geometry) override;

private:
    void TextChanged();
    const TextLayout& EnsureLayout();
    TextLayout LayOut(int size, float maxWidth, int maxLines) const;
    void FillGlyphs(WidgetGeometry& geometry, Vector2 shift, const Color* effectColor);

    std::string mText;
    std::string mFont = kDefaultFont;
    int mFontSize = 16;
    Overflow mOverflow = Overflow::ShrinkContent;
    Effect mEffect = Effect::None;
    Color mEffectColor = Color::Black();
    Vector2 mEffectDistance{1, 1};

    bool mLayoutDirty = true;
    Vector2 mLaidOutSize{};
    std::vector<StyledChar> mStyled;
    TextLayout mLayout;
    std::shared_ptr<const Texture> mGlyphAtlas;
};

}  // namespace engine::ui
