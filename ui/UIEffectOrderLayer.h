#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Panel.h"

// Gives a renderer the sorting layer and order of a panel where they differ.
void FollowPanelSorting(engine::Renderer& renderer, const engine::ui::Panel& panel);

// Each frame, the renderer on its object takes the sorting layer and order of the nearest panel on the
// object or above it; both are looked up again every frame.
class UIEffectOrderLayer : public engine::Behaviour {
public:
    void Update() override;
};

// Each frame, a chosen sprite renderer takes the sorting layer and order of a chosen panel.
class UISortingOrderForRenderer : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Panel> mGetSortingOrderPanel;
    engine::Ref<engine::SpriteRenderer> mCurrentRenderer;

    void Update() override;
};
