#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Where a widget's rectangle sits against its transform's position.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Base of everything the UI draws: a tint, an alpha, a depth within its panel and a size placed on its
// transform by its pivot.
class Widget : public Behaviour {
public:
    Widget();

    Vector2 GetSize() const { return mSize; }
    void SetSize(Vector2 size) { mSize = size; }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    int GetDepth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }
    Pivot GetPivot() const { return mPivot; }
    void SetPivot(Pivot pivot) { mPivot = pivot; }
    // The widget's own alpha, multiplied into its colour's and its panels' alphas when drawn.
    float GetAlpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }
    // Breaks ties in the draw order and in hit tests: earlier widgets draw first.
    std::uint64_t GetCreationOrder() const { return mCreationOrder; }

private:
    Vector2 mSize{};
    Color mColor = Color::White();
    int mDepth = 0;
    Pivot mPivot = Pivot::Center;
    std::uint64_t mCreationOrder;
};

}  // namespace engine::ui
