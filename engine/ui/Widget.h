#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Base of everything the UI draws: a tint, a depth within its panel and a size centred on its transform.
class Widget : public Behaviour {
public:
    Vector2 GetSize() const { return mSize; }
    void SetSize(Vector2 size) { mSize = size; }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    int GetDepth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

private:
    Vector2 mSize{};
    Color mColor = Color::White();
    int mDepth = 0;
};

}  // namespace engine::ui
