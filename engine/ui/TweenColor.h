#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Tweener.h"

namespace engine::ui {

class Widget;

// Tints the widget on its object from one colour to another, channel by channel; the widget is looked up
// once, on first use. Without one it reads black and writes nothing.
class TweenColor : public Tweener {
public:
    Color from = Color::White();
    Color to = Color::White();

    Color GetValue();
    void SetValue(Color color);

    void SetStartToCurrentValue() override { from = GetValue(); }
    void SetEndToCurrentValue() override { to = GetValue(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    bool mCached = false;
    Widget* mWidget = nullptr;
};

}  // namespace engine::ui
