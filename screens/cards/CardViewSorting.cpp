/*
 * Compares the view's sorting with its panel each frame and writes only what differs, then clips
 * the renderers.
 */
#include "screens/cards/CardViewSorting.h"

#include "battle_view/SortingBand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Renderer.h"
#include "engine/ui/Panel.h"
#include "screens/cards/CardViewClip.h"

void CardViewSorting::LateUpdate() {
    const engine::ui::Panel* panel = engine::ui::Panel::Find(GetGameObject());
    SortingBand* band = GetComponent<SortingBand>();
    if (!panel || !band)
        return;
    // A panel at order 20 gives the band a base of 30.
    const int base = panel->GetSortingOrder() + kOverPanel;
    if (band->GetBase() != base)
        band->SetBase(base);
    // Searched anew each frame, so card views added later are picked up too.
    for (engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        if (renderer->GetSortingLayerName() != panel->GetSortingLayerName())
            renderer->SetSortingLayerName(panel->GetSortingLayerName());
    }
    CardViewClip::CutToPanel(GetGameObject(), *panel);
}
