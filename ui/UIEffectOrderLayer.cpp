/*
 * Keeps renderers on the same sorting layer and order as a UI panel. Both components only differ
 * in how they find the pair, then share FollowPanelSorting; if either half is missing, that frame
 * changes nothing.
 */
#include "ui/UIEffectOrderLayer.h"

#include "engine/core/GameObject.h"

void FollowPanelSorting(engine::Renderer& renderer, const engine::ui::Panel& panel) {
    // Comparing first avoids writing to the renderer every frame when nothing has changed.
    if (renderer.GetSortingLayerName() != panel.GetSortingLayerName())
        renderer.SetSortingLayerName(panel.GetSortingLayerName());
    if (renderer.GetSortingOrder() != panel.GetSortingOrder())
        renderer.SetSortingOrder(panel.GetSortingOrder());
}

void UIEffectOrderLayer::Update() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    const engine::ui::Panel* panel = engine::ui::Panel::Find(GetGameObject());
    if (renderer && panel)
        FollowPanelSorting(*renderer, *panel);
}

void UISortingOrderForRenderer::Update() {
    engine::SpriteRenderer* renderer = mCurrentRenderer.Get();
    const engine::ui::Panel* panel = mGetSortingOrderPanel.Get();
    if (renderer && panel)
        FollowPanelSorting(*renderer, *panel);
}
