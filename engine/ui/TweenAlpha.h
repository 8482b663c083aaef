#pragma once

#include "engine/ui/Tweener.h"

namespace engine::ui {

class Panel;
class Widget;

// Fades the alpha of the widget on its object, or of the panel when there is no widget; the target is looked
// up once, on first use. Without either it reads 0 and writes nothing.
class TweenAlpha : public Tweener {
public:
    float from = 1;
    float to = 1;

    float GetValue();
    void SetValue(float alpha);

    void SetStartToCurrentValue() override { from = GetValue(); }
    void SetEndToCurrentValue() override { to = GetValue(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void Cache();

    bool mCached = false;
    Widget* mWidget = nullptr;
    Panel* mPanel = nullptr;
};

}  // namespace engine::ui
