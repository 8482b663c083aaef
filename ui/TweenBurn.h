#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Tweener.h"
#include "ui/UISpriteBurn.h"

// Animates the burn amount of the burning sprite on its object, found once on first use; without one it
// reads 0 and writes nothing.
class TweenBurn : public engine::ui::Tweener {
public:
    float from = 0;
    float to = 0;

    float GetValue();
    void SetValue(float amount);

    void SetStartToCurrentValue() override { from = GetValue(); }
    void SetEndToCurrentValue() override { to = GetValue(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    UISpriteBurn* Target();

    bool mCached = false;
    engine::Ref<UISpriteBurn> mSpriteBurn;
};
