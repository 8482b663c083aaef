#pragma once

#include <string>
#include <string_view>

#include "engine/ui/BasicSprite.h"

namespace engine::ui {

// A sprite picked by name out of an atlas.
class AtlasSprite : public BasicSprite {
public:
    const std::string& GetSpriteName() const { return mSpriteName; }
    void SetSpriteName(std::string_view name) {
        if (name != mSpriteName) {
            mSpriteName.assign(name);
            PictureChanged();
        }
    }

private:
    std::string mSpriteName;
};

}  // namespace engine::ui
