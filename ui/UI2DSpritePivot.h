#pragma once

#include "engine/ui/Sprite2D.h"

// The 2D sprite widget placed around its sprite's own pivot point and scaled by a pixel size: the pivot
// lands on the widget's position whatever the widget's pivot. With a fixed aspect it narrows its draw
// region to keep the sprite's shape.
class UI2DSpritePivot : public engine::ui::Sprite2D {
public:
    bool GetFixedAspect() const { return mFixedAspect; }
    // A change resets the draw region to the whole rectangle.
    void SetFixedAspect(bool fixed);
    float GetPixelSize() const { return mPixelSize; }
    void SetPixelSize(float size);
    // Whether the shader blends premultiplied colours; worked out once per shader change.
    bool GetPremultipliedAlpha();
    void SetShaderName(std::string name) override;

    engine::ui::LocalRect GetDrawingDimensions() const override;
    // The sprite's rounded size, odd sides made even; the pixel size is not applied.
    void MakePixelPerfect() override;
    void Update() override;

private:
    // The sprite's rectangle rounded half to even; zero without a sprite.
    engine::Vector2 RoundedSpriteSize() const;

    bool mFixedAspect = false;
    float mPixelSize = 1;
    int mPMA = -1;
};
