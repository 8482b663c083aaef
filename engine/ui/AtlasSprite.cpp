#include "engine/ui/AtlasSprite.h"

#include <algorithm>

#include "engine/ui/Root.h"

namespace engine::ui {

void AtlasSprite::SetAtlas(std::shared_ptr<const Atlas> atlas) {
    if (atlas != mAtlas) {
        mAtlas = std::move(atlas);
        SetMaterialName(mAtlas ? mAtlas->GetName() : std::string());
        PictureChanged();
    }
}

void AtlasSprite::SetAtlasName(std::string_view name) {
    SetAtlas(Atlas::Find(name));
}

void AtlasSprite::SetSpriteName(std::string_view name) {
    if (name != mSpriteName) {
        mSpriteName.assign(name);
        PictureChanged();
    }
}

const AtlasSpriteData* AtlasSprite::GetAtlasSprite() const {
    return mAtlas ? mAtlas->GetSprite(mSpriteName) : nullptr;
}

void AtlasSprite::MakePixelPerfect() {
    BasicSprite::MakePixelPerfect();
    const AtlasSpriteData* sprite = GetAtlasSprite();
    if (!sprite || (GetType() == Type::Sliced && sprite->border != SpriteBorder{})) {
        return;
    }
    SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

const std::shared_ptr<const Texture>& AtlasSprite::GetMainTexture() const {
    static const std::shared_ptr<const Texture> none;
    return mAtlas ? mAtlas->GetTexture() : none;
}

void AtlasSprite::OnFill(WidgetGeometry& geometry) {
    if (const AtlasSpriteData* sprite = GetAtlasSprite()) {
        FillPicture(geometry, mAtlas->GetUv(*sprite), LinesKeptVisible(sprite->border));
    }
}

SpriteBorder AtlasSprite::LinesKeptVisible(SpriteBorder border) {
    // The slice lines lie in the borders: on a screen showing more than a line's width of units per pixel
    // they would fall between pixels, so the borders widen until a line covers one.
    const float scale =
        std::max(1.0f, Root::GetPixelSizeAdjustment() / static_cast<float>(Atlas::kLineWidth));
    return {border.left * scale, border.bottom * scale, border.right * scale, border.top * scale};
}

}  // namespace engine::ui
