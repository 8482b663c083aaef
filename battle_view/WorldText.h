#pragma once

#include <string>

#include "engine/core/Renderer.h"

// A line of text standing in the world, centred on its object, its height given in world units so that it
// scales with the board on any screen.
class WorldText : public engine::Renderer {
public:
    static constexpr const char* kFont = "Roboto";

    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    void SetHeight(float worldHeight) { mHeight = worldHeight; }
    engine::Color GetColor() const { return mColor; }
    void SetColor(engine::Color color) { mColor = color; }

protected:
    void Draw(const engine::Camera& camera, engine::DrawList& list) override;

private:
    std::string mText;
    float mHeight = 24;
    engine::Color mColor = engine::Color::White();
};
