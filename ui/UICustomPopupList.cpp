/*
 * Shows the list through the base class first, then copies the window panel's sorting to the
 * drop-down panel; if either panel is missing, the base result stays.
 */
#include "ui/UICustomPopupList.h"

#include "engine/ui/Panel.h"

void UICustomPopupList::Show() {
    PopupList::Show();
    const engine::ui::Panel* listPanel = engine::ui::Panel::Find(GetGameObject());
    engine::ui::Panel* dropDown = GetDropDownPanel();
    if (!listPanel || !dropDown)
        return;
    dropDown->SetDepth(kDropDownDepth);
    dropDown->SetSortingOrder(listPanel->GetSortingOrder());
    dropDown->SetSortingLayerName(listPanel->GetSortingLayerName());
    dropDown->SetUseSortingOrder(listPanel->GetUseSortingOrder());
}
