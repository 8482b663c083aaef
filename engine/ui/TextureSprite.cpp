/*
 * Holds a texture, a uv rectangle and a slice border, reports changes to the base sprite, and on
 * fill hands it the rectangle with its border inset.
 */
#include "engine/ui/TextureSprite.h"

namespace engine::ui {

void TextureSprite::SetTexture(std::shared_ptr<const Texture> texture) {
    if (texture != mTexture) {
        mTexture = std::move(texture);
        PictureChanged();
    }
}

void TextureSprite::SetUvRect(Vector2 uvMin, Vector2 uvMax) {
    mUvMin = uvMin;
    mUvMax = uvMax;
    PictureChanged();
}

void TextureSprite::SetBorder(SpriteBorder border) {
    if (border != mBorder) {
        mBorder = border;
        MarkAsChanged();
    }
}

void TextureSprite::MakePixelPerfect() {
    BasicSprite::MakePixelPerfect();
    if (mTexture) {
        // Replaces any size the base call set: a texture 256 wide shown from u 0.25 to 0.75 gives
        // a width of 128.
        SetSize({static_cast<float>(mTexture->GetWidth()) * (mUvMax.x - mUvMin.x),
                 static_cast<float>(mTexture->GetHeight()) * (mUvMax.y - mUvMin.y)});
    }
}

void TextureSprite::OnFill(WidgetGeometry& geometry) {
    if (!mTexture) {
        return;
    }
    FillPicture(geometry, InsetByBorder(mUvMin, mUvMax, mBorder, *mTexture), mBorder);
}

}  // namespace engine::ui
