#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/ui/Widget.h"

// A widget that holds a draw-call slot in its panel for the renderer on its object and hands that slot's
// sorting order and render queue to the renderer before each draw, so an effect draws exactly between the
// widgets below and above it. It draws nothing visible; without a renderer it takes no draw call.
class UIEffectEmitterWidget : public engine::ui::Widget {
public:
    engine::Renderer* GetRenderer() const { return mRenderer.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnFill(engine::ui::WidgetGeometry& geometry) override;

private:
    // The widget draws under the renderer's shared material, so it gets a draw call of its own.
    void TakeRendererMaterial();
    void OnRendererWillRender();

    engine::Ref<engine::Renderer> mRenderer;
    int mWillRender = -1;
};
