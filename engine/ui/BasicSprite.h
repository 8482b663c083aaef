#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// Base of the sprite kinds (atlas sprites, plain textures).
class BasicSprite : public Widget {
public:
    // Sizes the widget to its picture's pixels; true once done since the picture last changed.
    virtual void MakePixelPerfect() { mPixelPerfect = true; }
    bool IsPixelPerfect() const { return mPixelPerfect; }

protected:
    void PictureChanged() { mPixelPerfect = false; }

private:
    bool mPixelPerfect = false;
};

}  // namespace engine::ui
