/*
 * Draws a widget from a sprite's texture and UV rectangle, and puts a waiting next sprite in place
 * at Update. Without a sprite or texture it fills no geometry.
 */
#include "engine/ui/Sprite2D.h"

namespace engine::ui {

void Sprite2D::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == mSprite) {
        return;
    }
    // GetMainTexture reads mSprite, so the widget leaves the panel while it still reports the old
    // texture and joins again with the new one.
    RemoveFromPanel();
    mSprite = std::move(sprite);
    mNextSprite.reset();
    PictureChanged();
    JoinPanel();
}

void Sprite2D::SetBorder(SpriteBorder border) {
    if (border != mBorder) {
        mBorder = border;
        MarkAsChanged();
    }
}

void Sprite2D::MakePixelPerfect() {
    BasicSprite::MakePixelPerfect();
    if (mSprite && mSprite->texture) {
        SetSize({mSprite->rect.width, mSprite->rect.height});
    }
}

const std::shared_ptr<const Texture>& Sprite2D::GetMainTexture() const {
    // The return type is a reference, so the null result needs storage that outlives the call.
    static const std::shared_ptr<const Texture> none;
    return mSprite ? mSprite->texture : none;
}

void Sprite2D::Update() {
    if (mNextSprite && mNextSprite != mSprite) {
        SetSprite(std::move(mNextSprite));
    }
    mNextSprite.reset();
}

void Sprite2D::OnFill(WidgetGeometry& geometry) {
    if (!mSprite || !mSprite->texture) {
        return;
    }
    FillPicture(geometry, InsetByBorder(mSprite->uvMin, mSprite->uvMax, mBorder, *mSprite->texture), mBorder);
}

}  // namespace engine::ui
