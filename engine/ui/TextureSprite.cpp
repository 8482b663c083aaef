#include "engine/ui/TextureSprite.h"

namespace engine::ui {

void TextureSprite::SetTexture(std::shared_ptr<const Texture> texture) {
    if (texture != mTexture) {
        mTexture = std::move(texture);
        PictureChanged();
    }
}

void TextureSprite::SetUvRect(Vector2 uvMin, Vector2 uvMax) {
    mUv.outerMin = uvMin;
    mUv.outerMax = uvMax;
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
        SetSize({static_cast<float>(mTexture->GetWidth()) * (mUv.outerMax.x - mUv.outerMin.x),
                 static_cast<float>(mTexture->GetHeight()) * (mUv.outerMax.y - mUv.outerMin.y)});
    }
}

void TextureSprite::OnFill(WidgetGeometry& geometry) {
    if (!mTexture) {
        return;
    }
    FillPicture(geometry, InsetByBorder(mUv.outerMin, mUv.outerMax, mBorder, *mTexture), mBorder);
}

}  // namespace engine::ui
