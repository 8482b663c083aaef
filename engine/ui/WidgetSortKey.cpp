#include "engine/ui/WidgetSortKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/SortingLayers.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// A collider without a widget of its own takes the topmost widget below it, as that is what shows.
const Widget* DrawnWidget(const GameObject& object) {
    if (const Widget* own = object.GetComponent<Widget>()) {
        return own;
    }
    const Widget* topmost = nullptr;
    for (const Widget* widget : object.GetComponentsInChildren<Widget>()) {
        if (!topmost || widget->GetDepth() > topmost->GetDepth()) {
            topmost = widget;
        }
    }
    return topmost;
}

}  // namespace

DrawSortKey WidgetSortKey::Of(const GameObject& object) {
    DrawSortKey key;
    if (const Panel* panel = object.GetComponentInParent<Panel>()) {
        key.sortingLayerIndex = SortingLayers::IndexOf(panel->GetSortingLayerName());
        key.sortingOrder = panel->GetUseSortingOrder() ? panel->GetSortingOrder() : 0;
        key.panelDepth = panel->GetDepth();
    }
    if (const Widget* widget = DrawnWidget(object)) {
        key.depth = widget->GetDepth();
        key.creationOrder = widget->GetCreationOrder();
    }
    return key;
}

}  // namespace engine::ui
