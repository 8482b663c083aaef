#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Base of everything the UI draws: a tint and a depth within its panel.
class Widget : public Behaviour {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    int GetDepth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

private:
    Color mColor = Color::White();
    int mDepth = 0;
};

}  // namespace engine::ui
