#pragma once

#include <string>

#include "engine/core/Renderer.h"

// Text standing in the world, centred on its object, its height given in world units so that it scales with
// the board on any screen. With a width it wraps into lines no wider (each line centred), otherwise it breaks
// only at newlines.
class WorldText : public engine::Renderer {
public:
    static constexpr const char* kFont = "Roboto";

    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    void SetHeight(float worldHeight) { mHeight = worldHeight; }
    // In world units; 0 does not wrap.
    void SetMaxWidth(float worldWidth) { mMaxWidth = worldWidth; }
    float GetMaxWidth() const { return mMaxWidth; }
    engine::Color GetColor() const { return mColor; }
    void SetColor(engine::Color color) { mColor = color; }

protected:
    void Draw(const engine::CameraProjection& view, engine::DrawList& list) override;

private:
    std::string mText;
    float mHeight = 24;
    float mMaxWidth = 0;
    engine::Color mColor = engine::Color::White();
};
