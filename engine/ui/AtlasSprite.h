#pragma once

#include <string>

#include "engine/ui/BasicSprite.h"

namespace engine::ui {

// A sprite picked by name out of an atlas.
class AtlasSprite : public BasicSprite {
public:
    const std::string& GetSpriteName() const { return mSpriteName; }
    void SetSpriteName(std::string name) {
        if (name != mSpriteName) {
            mSpriteName = std::move(name);
            PictureChanged();
        }
    }

private:
    std::string mSpriteName;
};

}  // namespace engine::ui
