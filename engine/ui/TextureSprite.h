#pragma once

#include <memory>
#include <string>

#include "engine/core/Texture.h"
#include "engine/ui/BasicSprite.h"

namespace engine::ui {

// A sprite that shows a whole texture (or the part its uv rectangle names) rather than an atlas entry.
class TextureSprite : public BasicSprite {
public:
    const std::string& GetTexturePath() const { return mTexturePath; }
    void SetTexturePath(std::string path) {
        mTexturePath = std::move(path);
        PictureChanged();
    }

    const std::shared_ptr<const Texture>& GetTexture() const { return mTexture; }
    void SetTexture(std::shared_ptr<const Texture> texture);
    // The part of the texture shown, as uv (v down): top-left and bottom-right corners.
    Vector2 GetUvMin() const { return mUvMin; }
    Vector2 GetUvMax() const { return mUvMax; }
    void SetUvRect(Vector2 uvMin, Vector2 uvMax);
    // The slice border in texture pixels.
    SpriteBorder GetBorder() const { return mBorder; }
    void SetBorder(SpriteBorder border);

    // The size of the shown part of the texture in pixels.
    void MakePixelPerfect() override;
    const std::shared_ptr<const Texture>& GetMainTexture() const override { return mTexture; }

protected:
    void OnFill(WidgetGeometry& geometry) override;

private:
    std::string mTexturePath;
    std::shared_ptr<const Texture> mTexture;
    Vector2 mUvMin{0, 0};
    Vector2 mUvMax{1, 1};
    SpriteBorder mBorder;
};

}  // namespace engine::ui
