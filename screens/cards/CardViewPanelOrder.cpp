/*
 * Copies the nearest panel's layer and order onto a view's renderers once, then has CardViewClip
 * cut them.
 */
#include "screens/cards/CardViewPanelOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Renderer.h"
#include "engine/ui/Panel.h"
#include "screens/cards/CardViewClip.h"

void CardViewPanelOrder::Take(engine::GameObject& view) {
    const engine::ui::Panel* panel = engine::ui::Panel::Find(view);
    // A view outside any panel is left unchanged, so it must be parented first.
    if (!panel)
        return;
    for (engine::Renderer* renderer : view.GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetSortingLayerName(panel->GetSortingLayerName());
        renderer->SetSortingOrder(panel->GetEffectiveSortingOrder());
    }
    CardViewClip::CutToPanel(view, *panel);
}
