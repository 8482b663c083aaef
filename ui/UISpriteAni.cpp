/*
 * Builds sprite names from frame indices and applies them: one class compares its own index once
 * per frame, the other sets a frame on another sprite when called.
 */
#include "ui/UISpriteAni.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/UIExtension.h"

std::string SpriteFrameName(std::string_view baseName, int32_t index) {
    char digits[16];
    // Widening to long long gives even the lowest int32_t a valid absolute value.
    std::snprintf(digits, sizeof digits, "%s%03lld", index < 0 ? "-" : "",
                  std::llabs(static_cast<long long>(index)));
    return std::string(baseName) + digits;
}

void UISpriteAni::ChangeSprite() {
    mPreSpriteIndex = mSpriteIndex;
    SetSpriteName(SpriteFrameName(mSpriteBaseName, mSpriteIndex));
    if (mIsSnap)
        MakePixelPerfect();
}

void UISpriteAni::LateUpdate() {
    // Only the index is compared; after changing the base name alone, call ChangeSprite.
    if (mPreSpriteIndex != mSpriteIndex)
        ChangeSprite();
}

void UISpriteAniEvent::SpriteChangeEvent(int32_t index) {
    if (engine::ui::AtlasSprite* sprite = mAniSprite.Get())
        GameCore::Utils::UIExtension::SetSprite(sprite, SpriteFrameName(mAniStrName, index), true);
}
