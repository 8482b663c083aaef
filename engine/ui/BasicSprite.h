#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// Widths of a picture's edges that do not stretch when it is sliced.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A picture's part of its texture: the whole (outer) and the part inside the border (inner), as uv (v down).
struct PictureUv {
    Vector2 outerMin{0, 0};
    Vector2 outerMax{1, 1};
    Vector2 innerMin{0, 0};
    Vector2 innerMax{1, 1};
};

// Base of the sprite kinds (atlas sprites, plain textures, sprite records): draws one picture simply
// (stretched), sliced (borders kept, middle stretched) or filled (shown from the left up to a fraction),
// optionally flipped, inside the draw region (fractions of the rectangle).
class BasicSprite : public Widget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    Type GetType() const { return mType; }
    void SetType(Type type);
    Flip GetFlip() const { return mFlip; }
    void SetFlip(Flip flip);
    // The shown fraction of a filled sprite, 0..1.
    float GetFillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    // Whether a sliced sprite draws its middle.
    bool GetFillCenter() const { return mFillCenter; }
    void SetFillCenter(bool fill);
    // The part of the rectangle drawn, as fractions (left, bottom, right, top); all of it by default.
    LocalRect GetDrawRegion() const { return mDrawRegion; }
    void SetDrawRegion(LocalRect region);

    LocalRect GetDrawingDimensions() const override;

    // Sizes the widget to its picture's pixels; true once done since the picture last changed.
    virtual void MakePixelPerfect() { mPixelPerfect = true; }
    bool IsPixelPerfect() const { return mPixelPerfect; }

protected:
    // The rectangle the draw region is a part of: the size placed by the pivot unless a kind says otherwise.
    virtual LocalRect GetPictureRect() const { return Widget::GetDrawingDimensions(); }
    void PictureChanged() {
        mPixelPerfect = false;
        MarkAsChanged();
    }
    // The uv of the part [uvMin, uvMax] of the texture with its inner part inset by a border in texture
    // pixels.
    static PictureUv InsetByBorder(Vector2 uvMin, Vector2 uvMax, SpriteBorder border, const Texture& texture);
    // Fills the drawing rectangle with the picture; the border is in local units.
    void FillPicture(WidgetGeometry& geometry, const PictureUv& uv, SpriteBorder border) const;

private:
    void FillSliced(WidgetGeometry& geometry, const LocalRect& rect, const PictureUv& uv,
                    SpriteBorder border) const;

    Type mType = Type::Simple;
    Flip mFlip = Flip::Nothing;
    float mFillAmount = 1;
    bool mFillCenter = true;
    LocalRect mDrawRegion{0, 0, 1, 1};
    bool mPixelPerfect = false;
};

}  // namespace engine::ui
