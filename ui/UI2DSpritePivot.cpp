#include "ui/UI2DSpritePivot.h"

#include <cmath>
#include <string>

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Half to even, as the pixel sizes are rounded.
float RoundEven(float value) {
    return std::nearbyint(value);
}

bool IsOdd(float whole) {
    return std::fmod(std::fabs(whole), 2.0f) == 1.0f;
}

}  // namespace

void UI2DSpritePivot::SetFixedAspect(bool fixed) {
    if (fixed == mFixedAspect)
        return;
    mFixedAspect = fixed;
    SetDrawRegion({0, 0, 1, 1});
    MarkAsChanged();
}

void UI2DSpritePivot::SetPixelSize(float size) {
    if (size != mPixelSize) {
        mPixelSize = size;
        MarkAsChanged();
    }
}

void UI2DSpritePivot::SetShaderName(std::string name) {
    if (name == GetShaderName())
        return;
    RemoveFromPanel();
    Sprite2D::SetShaderName(std::move(name));
    mPMA = -1;
    JoinPanel();
}

bool UI2DSpritePivot::GetPremultipliedAlpha() {
    if (mPMA < 0)
        mPMA = GetShaderName().find("Premultiplied") != std::string::npos ? 1 : 0;
    return mPMA == 1;
}

engine::Vector2 UI2DSpritePivot::RoundedSpriteSize() const {
    const auto& sprite = GetSprite();
    return sprite ? engine::Vector2{RoundEven(sprite->rect.width), RoundEven(sprite->rect.height)}
                  : engine::Vector2{};
}

engine::ui::LocalRect UI2DSpritePivot::GetDrawingDimensions() const {
    const engine::ui::LocalRect region = GetDrawRegion();
    const auto& sprite = GetSprite();
    if (!sprite)
        return region;
    const float P = mPixelSize;
    const float W = GetWidth();
    const float H = GetHeight();
    // The sprite's pivot point sits on the widget's position.
    float x0 = -sprite->pivot.x * P * W;
    float x1 = x0 + P * W;
    float y0 = -sprite->pivot.y * P * H;
    float y1 = y0 + P * H;

    // Sprite records are not trimmed: only odd sizes leave a margin on the right and top.
    const engine::Vector2 size = RoundedSpriteSize();
    const bool scaled = GetType() != Type::Sliced && size.x > 0 && size.y > 0;
    if (scaled) {
        const float right = IsOdd(size.x) ? 1.0f : 0.0f;
        const float top = IsOdd(size.y) ? 1.0f : 0.0f;
        const float fx = P * W / size.x;
        const float fy = P * H / size.y;
        const Flip flip = GetFlip();
        if (flip == Flip::Horizontally || flip == Flip::Both)
            x0 += fx * right;
        else
            x1 -= fx * right;
        if (flip == Flip::Vertically || flip == Flip::Both)
            y0 += fy * top;
        else
            y1 -= fy * top;
    }

    const engine::ui::SpriteBorder border = GetBorder();
    const float bw = mFixedAspect ? 0 : (border.left + border.right) * P;
    const float bh = mFixedAspect ? 0 : (border.bottom + border.top) * P;
    return {Lerp(x0, x1 - bw, region.left), Lerp(y0, y1 - bh, region.bottom), Lerp(x0 + bw, x1, region.right),
            Lerp(y0 + bh, y1, region.top)};
}

void UI2DSpritePivot::MakePixelPerfect() {
    BasicSprite::MakePixelPerfect();
    if (!GetMainTexture() || (GetType() == Type::Sliced && GetBorder() != engine::ui::SpriteBorder{}))
        return;
    const engine::Vector2 size = RoundedSpriteSize();
    SetSize({IsOdd(size.x) ? size.x + 1 : size.x, IsOdd(size.y) ? size.y + 1 : size.y});
}

void UI2DSpritePivot::Update() {
    Sprite2D::Update();
    if (!mFixedAspect || !GetMainTexture())
        return;
    const engine::Vector2 size = RoundedSpriteSize();
    if (size.x <= 0 || size.y <= 0 || GetWidth() <= 0 || GetHeight() <= 0)
        return;
    const float aspect = size.x / size.y;
    const float W = GetWidth();
    const float H = GetHeight();
    if (aspect < W / H) {
        const float x = (W - H * aspect) / W / 2;
        SetDrawRegion({x, 0, 1 - x, 1});
    } else {
        const float y = (H - W / aspect) / H / 2;
        SetDrawRegion({0, y, 1, 1 - y});
    }
}
