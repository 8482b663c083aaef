#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"

// A frame name: the base followed by the index in at least three digits ("D3": 7 gives 007, -7 gives -007).
std::string SpriteFrameName(std::string_view baseName, int32_t index);

// An atlas sprite that plays a frame animation: an animation drives the frame index, and once per frame,
// after the updates, a changed index shows the frame of that number. Index 0 is not applied at start.
class UISpriteAni : public engine::ui::AtlasSprite {
public:
    std::string mSpriteBaseName;
    int32_t mSpriteIndex = 0;
    // Make the sprite pixel-perfect after each frame change.
    bool mIsSnap = false;

    // Applies the index now.
    void ChangeSprite();
    void LateUpdate() override;

private:
    int32_t mPreSpriteIndex = 0;
};

// Called by animation clips with a frame index: shows that frame on another sprite, pixel-perfect.
class UISpriteAniEvent : public engine::Behaviour {
public:
    engine::Ref<engine::ui::AtlasSprite> mAniSprite;
    std::string mAniStrName;

    virtual void SpriteChangeEvent(int32_t index);
};
