#pragma once

#include <memory>

#include "engine/core/Light.h"
#include "engine/core/Material.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweener.h"

// Animates the effect colour (shadow or outline) of the label on its object; failing that the colour of its
// sprite renderer, of its renderer's material or of its light (which shines only while the colour is not
// black), or of the first label among its active children. The target is found once, on first use; without
// one it reads black and writes nothing.
class TweenLabelEffectColor : public engine::ui::Tweener {
public:
    // Lights below this sum of red, green and blue are switched off.
    static constexpr float kLightOnThreshold = 0.01f;

    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();

    engine::Color GetValue();
    void SetValue(engine::Color color);

    void SetStartToCurrentValue() override { from = GetValue(); }
    void SetEndToCurrentValue() override { to = GetValue(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void Cache();

    bool mCached = false;
    engine::Ref<engine::ui::Label> mUilabel;
    engine::Ref<engine::SpriteRenderer> mSr;
    std::shared_ptr<engine::Material> mMat;
    engine::Ref<engine::Light> mLight;
};
