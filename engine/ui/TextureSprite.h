#pragma once

#include <string>

#include "engine/ui/BasicSprite.h"

namespace engine::ui {

// A sprite that shows a whole texture rather than an atlas entry.
class TextureSprite : public BasicSprite {
public:
    const std::string& GetTexturePath() const { return mTexturePath; }
    void SetTexturePath(std::string path) {
        mTexturePath = std::move(path);
        PictureChanged();
    }

private:
    std::string mTexturePath;
};

}  // namespace engine::ui
